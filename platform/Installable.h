// A platform service that the user interface installs. Until then, and whenever none is
// installed (a null pointer, an empty function), the stand-in it was made with serves.
#pragma once

#include <utility>

template <class TService> class TInstallable {
  public:
    constexpr explicit TInstallable(TService StandIn) : StandIn(StandIn), Current(StandIn) {}

    const TService& Get() const { return Current; }
    void Install(TService Service) { Current = Service ? std::move(Service) : StandIn; }

  private:
    TService StandIn;
    TService Current;
};
