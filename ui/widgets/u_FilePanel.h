// The file panel at the left of the board: the folder with the folders above it,
// its subfolders, the filter and the folder's pattern files, all listed at once
// from the file system and tied together as the user moves between folders.
#pragma once

#include "u_FileDialogs.h"

#include <QComboBox>
#include <QListWidget>
#include <QWidget>

#include <string>
#include <vector>

// A drag from the file list carries the dragged file's full path in this format.
inline constexpr char FileListDragFormat[] = "application/x-tessra-file-list";

// The files of one folder that match the masks, by name. A right-button press and a
// double click are left to the window; a drag takes the selected file.
class TFileListBox : public QListWidget {
    Q_OBJECT

  public:
    explicit TFileListBox(QWidget* Parent);

    // Folder names are the system's bytes too, as a name of other bytes than text is still a folder.
    const std::string& Directory() const { return Folder; }
    void SetDirectory(const std::string& Dir);
    void SetMask(const QStringList& Masks);
    // Reads the folder again, keeping the selected file when it is still there.
    void Refresh();
    int SelectedIndex() const; // -1 when no file is selected
    void SetSelectedIndex(int Index);
    // File names are the system's bytes: the selected file's full path, empty when none is selected.
    std::string FileName() const;
    void SelectFile(const std::string& Name); // by its name in the folder; none when it is not listed

  signals:
    void DoubleClicked();
    void RightPressed(QPoint At);

  protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void startDrag(Qt::DropActions Actions) override;

  private:
    std::string Folder;
    QStringList Mask{"*"};
};

class TFilePanel : public QWidget {
    Q_OBJECT

  public:
    explicit TFilePanel(QWidget* Parent);

    // On this system there are no drives: the box holds the folder and the folders above it.
    QComboBox* FMDriveComboBox;
    QListWidget* FMDirectoryListBox; // the folder's subfolders, and ".." for the one above
    QComboBox* FMFilterComboBox;
    TFileListBox* FMFileListBox;

    const std::string& Directory() const { return FMFileListBox->Directory(); }
    void SetDirectory(const std::string& Dir);
    // The entries of a filter text "Name|*.a;*.b|...", the first one chosen.
    void SetFilter(const std::string& Filter);
    // Lists the file's folder and selects the file in it.
    void ShowFile(const std::string& Path);
    void pnlFileMgrResize();

  protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

  private:
    std::vector<TFilterEntry> Filters;
    void ListFolders();
};
