#include "u_FilePanel.h"

#include "FileNames.h"

#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <filesystem>
#include <fnmatch.h>
#include <system_error>

namespace {
// Where a list item keeps its file's name as the system's bytes.
constexpr int NameRole = Qt::UserRole;

// A folder's full name without ".", ".." or a closing separator, its bytes kept.
std::string PlainFolder(const std::string& Dir) {
    std::string Name = AbsoluteFileName(Dir);
    while (Name.size() > 1 && Name.back() == '/')
        Name.pop_back();
    return Name;
}

// A name as the lists show it, and as the system knows it.
struct TEntry {
    QString Shown;
    std::string Name;
};

// Sorted by name whatever the case, and by the bytes where the names shown are alike.
void SortByName(std::vector<TEntry>& Entries) {
    std::sort(Entries.begin(), Entries.end(), [](const TEntry& A, const TEntry& B) {
        const int Order = A.Shown.compare(B.Shown, Qt::CaseInsensitive);
        return Order != 0 ? Order < 0 : A.Name < B.Name;
    });
}

// The entries of Folder that are not hidden and pass Keep, by name. Qt's own listing
// leaves out a name that is not in the file-name encoding.
template <class TKeep> std::vector<TEntry> ListFolder(const std::string& Folder, TKeep Keep) {
    std::vector<TEntry> Entries;
    std::error_code Failed;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder, Failed)) {
        std::string Name = Entry.path().filename().string();
        if (Name.starts_with('.') || !Keep(Entry, Name)) continue;
        Entries.push_back({FromFileName(Name), std::move(Name)});
    }
    SortByName(Entries);
    return Entries;
}

// Whether a file name matches one of the masks, as the folder listing of Qt would tell.
bool Matches(const std::string& Name, const QStringList& Masks) {
    for (const QString& Mask : Masks)
        if (fnmatch(ToFileName(Mask).c_str(), Name.c_str(), FNM_CASEFOLD) == 0) return true;
    return false;
}
} // namespace

TFileListBox::TFileListBox(QWidget* Parent) : QListWidget(Parent) {
    setObjectName("FMFileListBox");
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setUniformItemSizes(true);
}

// The names as the system gives them; hidden files are left out.
void TFileListBox::SetDirectory(const std::string& Dir) {
    Folder = PlainFolder(Dir);
    clear();
    const std::vector<TEntry> Entries =
        ListFolder(Folder, [this](const auto& Entry, const std::string& Name) {
            std::error_code NoFile;
            return Entry.is_regular_file(NoFile) && Matches(Name, Mask);
        });
    for (const TEntry& Entry : Entries) {
        auto* Item = new QListWidgetItem(Entry.Shown, this);
        Item->setData(NameRole, QByteArray::fromStdString(Entry.Name));
    }
}

void TFileListBox::SetMask(const QStringList& Masks) {
    Mask = Masks.isEmpty() ? QStringList{"*"} : Masks;
    Refresh();
}

void TFileListBox::Refresh() {
    const QList<QListWidgetItem*> Selected = selectedItems();
    const std::string Name =
        Selected.isEmpty() ? std::string() : Selected.first()->data(NameRole).toByteArray().toStdString();
    SetDirectory(Folder);
    SelectFile(Name);
}

int TFileListBox::SelectedIndex() const {
    const QList<QListWidgetItem*> Selected = selectedItems();
    return Selected.isEmpty() ? -1 : row(Selected.first());
}

void TFileListBox::SetSelectedIndex(int Index) {
    if (QListWidgetItem* Item = item(Index)) {
        setCurrentItem(Item);
        scrollToItem(Item);
    } else {
        clearSelection();
    }
}

std::string TFileListBox::FileName() const {
    const int Index = SelectedIndex();
    if (Index < 0) return {};
    return (std::filesystem::path(Folder) / item(Index)->data(NameRole).toByteArray().toStdString()).string();
}

void TFileListBox::SelectFile(const std::string& Name) {
    int Found = -1;
    for (int Row = 0; Row < count() && Found < 0 && !Name.empty(); ++Row)
        if (item(Row)->data(NameRole).toByteArray().toStdString() == Name) Found = Row;
    SetSelectedIndex(Found);
}

// The right button only selects the file under it; the window decides on its menu.
void TFileListBox::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::RightButton)
        emit RightPressed(Event->position().toPoint());
    else
        QListWidget::mousePressEvent(Event);
}

void TFileListBox::mouseDoubleClickEvent(QMouseEvent* Event) {
    QListWidget::mouseDoubleClickEvent(Event);
    if (Event->button() == Qt::LeftButton) emit DoubleClicked();
}

// The file is copied onto the board, never moved out of the list.
void TFileListBox::startDrag(Qt::DropActions) {
    const std::string Name = FileName();
    if (Name.empty()) return;
    auto* Data = new QMimeData;
    Data->setData(FileListDragFormat, QByteArray::fromStdString(Name));
    auto* Drag = new QDrag(this);
    Drag->setMimeData(Data);
    Drag->exec(Qt::CopyAction);
}

TFilePanel::TFilePanel(QWidget* Parent) : QWidget(Parent) {
    setObjectName("pnlFileMgr");
    // The panel's controls have no menus of their own, and the window's toolbar menu is not theirs.
    setContextMenuPolicy(Qt::PreventContextMenu);
    FMDriveComboBox = new QComboBox(this);
    FMDriveComboBox->setObjectName("FMDriveComboBox");
    FMDriveComboBox->installEventFilter(this);
    FMDirectoryListBox = new QListWidget(this);
    FMDirectoryListBox->setObjectName("FMDirectoryListBox");
    FMFilterComboBox = new QComboBox(this);
    FMFilterComboBox->setObjectName("FMFilterComboBox");
    FMFileListBox = new TFileListBox(this);

    connect(FMDriveComboBox, &QComboBox::activated, this, [this](int Index) {
        SetDirectory(FMDriveComboBox->itemData(Index).toByteArray().toStdString());
    });
    connect(FMDirectoryListBox, &QListWidget::itemActivated, this, [this](QListWidgetItem* Item) {
        SetDirectory(Item->data(NameRole).toByteArray().toStdString());
    });
    connect(FMFilterComboBox, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (Index >= 0 && Index < static_cast<int>(Filters.size()))
            FMFileListBox->SetMask(Filters[Index].Masks);
    });
    SetDirectory(ToFileName(QDir::currentPath()));
}

void TFilePanel::SetDirectory(const std::string& Dir) {
    FMFileListBox->SetDirectory(Dir);
    ListFolders();
}

void TFilePanel::SetFilter(const std::string& Filter) {
    Filters = FilterEntries(Filter);
    const QSignalBlocker Quiet(FMFilterComboBox);
    FMFilterComboBox->clear();
    for (const TFilterEntry& Entry : Filters)
        FMFilterComboBox->addItem(Entry.Name);
    FMFilterComboBox->setCurrentIndex(0);
    FMFileListBox->SetMask(Filters.empty() ? QStringList() : Filters.front().Masks);
}

void TFilePanel::ShowFile(const std::string& Path) {
    const std::filesystem::path File(AbsoluteFileName(Path));
    SetDirectory(File.parent_path().string());
    FMFileListBox->SelectFile(File.filename().string());
}

// The folders from the root down to the listed one, and the listed folder's subfolders.
void TFilePanel::ListFolders() {
    std::vector<std::filesystem::path> Chain;
    for (std::filesystem::path Dir = Directory();; Dir = Dir.parent_path()) {
        Chain.insert(Chain.begin(), Dir);
        if (Dir == Dir.parent_path()) break;
    }
    {
        const QSignalBlocker Quiet(FMDriveComboBox);
        FMDriveComboBox->clear();
        for (size_t Depth = 0; Depth < Chain.size(); ++Depth) {
            const std::string Name = Depth == 0 ? Chain[0].string() : Chain[Depth].filename().string();
            FMDriveComboBox->addItem(FromFileName(Name), QByteArray::fromStdString(Chain[Depth].string()));
        }
        FMDriveComboBox->setCurrentIndex(static_cast<int>(Chain.size()) - 1);
        FMDriveComboBox->setToolTip(FromFileName(Directory()));
    }
    FMDirectoryListBox->clear();
    auto AddFolder = [this](const QString& Text, const std::filesystem::path& Path) {
        auto* Item = new QListWidgetItem(Text, FMDirectoryListBox);
        Item->setData(NameRole, QByteArray::fromStdString(Path.string()));
    };
    if (Chain.size() > 1) AddFolder("..", Chain[Chain.size() - 2]);
    const std::vector<TEntry> Folders = ListFolder(Directory(), [](const auto& Entry, const std::string&) {
        std::error_code NoFolder;
        return Entry.is_directory(NoFolder);
    });
    for (const TEntry& Folder : Folders)
        AddFolder(Folder.Shown, std::filesystem::path(Directory()) / Folder.Name);
}

void TFilePanel::pnlFileMgrResize() {
    const int Width = std::max(0, width() - 8);
    FMDriveComboBox->setGeometry(4, 4, Width, FMDriveComboBox->sizeHint().height());
    FMDirectoryListBox->setGeometry(4, FMDriveComboBox->geometry().bottom() + 5, Width, height() / 3);
    FMFilterComboBox->setGeometry(4, FMDirectoryListBox->geometry().bottom() + 5, Width,
                                  FMFilterComboBox->sizeHint().height());
    const int Top = FMFilterComboBox->geometry().bottom() + 5;
    FMFileListBox->setGeometry(4, Top, Width, std::max(0, height() - Top - 4));
}

void TFilePanel::resizeEvent(QResizeEvent*) {
    pnlFileMgrResize();
}

// The folder box is changed with the mouse only; the focus still moves on with Tab.
bool TFilePanel::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FMDriveComboBox && Event->type() == QEvent::KeyPress) {
        const int Key = static_cast<QKeyEvent*>(Event)->key();
        return Key != Qt::Key_Tab && Key != Qt::Key_Backtab;
    }
    return QWidget::eventFilter(Watched, Event);
}
