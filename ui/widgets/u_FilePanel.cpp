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
constexpr QDir::SortFlags ByName = QDir::Name | QDir::IgnoreCase;
// Where a list item keeps its file's name as the system's bytes.
constexpr int NameRole = Qt::UserRole;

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

// The names as the system gives them: Qt's own listing leaves out a name that is not in
// the file-name encoding. Hidden files are left out; the order is by name whatever the case.
void TFileListBox::SetDirectory(const QString& Dir) {
    Folder = QDir(Dir).absolutePath();
    clear();
    struct TEntry {
        QString Shown;
        std::string Name;
    };
    std::vector<TEntry> Entries;
    std::error_code Failed;
    for (const auto& Entry : std::filesystem::directory_iterator(ToFileName(Folder), Failed)) {
        std::error_code NoFile;
        std::string Name = Entry.path().filename().string();
        if (Name.starts_with('.') || !Entry.is_regular_file(NoFile) || !Matches(Name, Mask)) continue;
        Entries.push_back({FromFileName(Name), std::move(Name)});
    }
    std::sort(Entries.begin(), Entries.end(), [](const TEntry& A, const TEntry& B) {
        const int Order = A.Shown.compare(B.Shown, Qt::CaseInsensitive);
        return Order != 0 ? Order < 0 : A.Name < B.Name;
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
    return (std::filesystem::path(ToFileName(Folder)) /
            item(Index)->data(NameRole).toByteArray().toStdString())
        .string();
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

    connect(FMDriveComboBox, &QComboBox::activated, this,
            [this](int Index) { SetDirectory(FMDriveComboBox->itemData(Index).toString()); });
    connect(FMDirectoryListBox, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* Item) { SetDirectory(Item->data(Qt::UserRole).toString()); });
    connect(FMFilterComboBox, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (Index >= 0 && Index < static_cast<int>(Filters.size()))
            FMFileListBox->SetMask(Filters[Index].Masks);
    });
    SetDirectory(QDir::currentPath());
}

void TFilePanel::SetDirectory(const QString& Dir) {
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
    const std::filesystem::path File(Path);
    SetDirectory(QFileInfo(FromFileName(Path)).absolutePath());
    FMFileListBox->SelectFile(File.filename().string());
}

// The folders from the root down to the listed one, and the listed folder's subfolders.
void TFilePanel::ListFolders() {
    QStringList Chain;
    QDir Dir(Directory());
    do
        Chain.prepend(Dir.absolutePath());
    while (Dir.cdUp());
    {
        const QSignalBlocker Quiet(FMDriveComboBox);
        FMDriveComboBox->clear();
        for (qsizetype Depth = 0; Depth < Chain.size(); ++Depth) {
            const QString Name = Depth == 0 ? Chain[0] : QFileInfo(Chain[Depth]).fileName();
            FMDriveComboBox->addItem(Name, Chain[Depth]);
        }
        FMDriveComboBox->setCurrentIndex(static_cast<int>(Chain.size()) - 1);
        FMDriveComboBox->setToolTip(Directory());
    }
    FMDirectoryListBox->clear();
    auto AddFolder = [this](const QString& Text, const QString& Path) {
        auto* Item = new QListWidgetItem(Text, FMDirectoryListBox);
        Item->setData(Qt::UserRole, Path);
    };
    if (Chain.size() > 1) AddFolder("..", Chain[Chain.size() - 2]);
    const QDir Listed(Directory());
    for (const QString& Name : Listed.entryList(QDir::Dirs | QDir::NoDotAndDotDot, ByName))
        AddFolder(Name, Listed.filePath(Name));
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
