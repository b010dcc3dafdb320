/*
 * Supplies the POSIX file layer, a new one per call.
 */
#include "platform/files/DiskFileOps.h"

#include "platform/files/PosixFileOps.h"

namespace files {

std::shared_ptr<FileOps> MakeDiskFileOps() {
  return std::make_shared<PosixFileOps>();
}

}  // namespace files
