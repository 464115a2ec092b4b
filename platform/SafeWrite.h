#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Writes Count bytes as the named file so that it is never left half written: they go into a new
// file beside it, which is flushed to the disk and given to Check (which reads it back and raises
// to refuse it), and only then is it renamed over the target, keeping the target's permissions.
// Any failure removes the new file and leaves the target as it was; a success also removes
// what writes of the same file left beside it when their process was killed midway. Raises
// EFOpenError when the new file cannot be made, EInOutError when it cannot be written whole and
// EFCreateError when it cannot take the target's place; each message names FileName, not the new
// file, and What names the kind of file ("Cannot save font ...").
void ReplaceFile(const std::string& FileName, const void* Bytes, std::size_t Count,
                 const std::string& What,
                 const std::function<void(const std::string& Written)>& Check);

// True when FileName is a file the user may not write: the system refuses it, or, for the
// superuser whom the system never refuses, its mode gives no one the right. A user sets a font
// read-only to protect it, and a save by rename would otherwise replace it around its mode.
bool IsReadOnlyFile(const std::string& FileName);

// True when the user may make files in Folder: the system lets them, and, for the superuser whom
// it never refuses, the folder's mode gives someone the right, as IsReadOnlyFile has it.
bool IsWritableFolder(const std::string& Folder);
