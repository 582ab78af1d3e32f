// Saving a file safely: the new bytes replace the old ones in one step, with a backup.
// Errors are EInOutError.
#pragma once

#include <filesystem>
#include <string>

// Replaces Target with Bytes. A symbolic link is followed: its target is replaced and
// the link stays. The bytes go to a new file in the same folder first, and only a
// complete file is moved over the old one, so a failure leaves it as it was and the file
// is there under its name at every moment; the folder is synced once it is moved. The
// new file keeps the old one's owner and group (as far as the user may give them) and its
// access rights. Other hard links to the old file keep the previous version. With
// KeepBackup the previous file is kept as its name + ".BAK", by a second link or, on a
// file system without links, by a copy; the old backup is replaced only once the new file
// is in place, and a backup that cannot be made fails the save with everything as it was.
// A name too long to take ".BAK" is saved without a backup: the result is then false.
// A folder that lets the user add no file has a writable file written in place, then
// without a backup. A file the system does not let the user write is refused, and so is
// anything there that is not a regular file (a device, a pipe, a folder). The files of the
// save under way have short names of their own beside Target; those that a save killed
// midway leaves behind are removed by the next save in that folder. Errors are
// EInOutError naming Target, or the backup when that is what stands in the way.
bool ReplaceFile(const std::filesystem::path& Target, const std::string& Bytes, bool KeepBackup);
