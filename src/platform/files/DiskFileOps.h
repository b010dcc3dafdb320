#pragma once

#include <memory>

#include "platform/files/FileOps.h"

namespace files {

// The file layer of this platform's save folder: the POSIX file system on the desktop; in the
// browser the same calls on the page's in-memory file system, whose save folder is kept in
// the browser's storage and written back there each time a save makes its folder durable.
std::shared_ptr<FileOps> MakeDiskFileOps();

}  // namespace files
