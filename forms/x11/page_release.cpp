#include "forms/x11/page_release.h"

#include <sys/mman.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace forms::x11 {
namespace {

struct Mapping {
  std::uintptr_t begin;
  std::uintptr_t end;
};

// The process's mappings that are read-only, private and backed by a file.
std::vector<Mapping> readOnlyFileMappings() {
  std::vector<Mapping> mappings;
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    std::istringstream fields(line);
    std::string range, permissions, offset, device;
    unsigned long inode = 0;
    fields >> range >> permissions >> offset >> device >> inode;
    if (inode == 0 || permissions.size() < 4 || permissions[1] != '-' || permissions[3] != 'p') {
      continue;
    }
    const auto dash = range.find('-');
    mappings.push_back({std::stoul(range.substr(0, dash), nullptr, 16),
                        std::stoul(range.substr(dash + 1), nullptr, 16)});
  }
  return mappings;
}

}  // namespace

void releaseReadOnlyFilePages(const std::vector<std::span<const std::uint8_t>>& ranges) {
  const std::vector<Mapping> mappings = readOnlyFileMappings();
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  for (const auto& range : ranges) {
    const auto begin = reinterpret_cast<std::uintptr_t>(range.data());
    const auto end = begin + range.size();
    for (const Mapping& mapping : mappings) {
      if (begin < mapping.begin || end > mapping.end) continue;
      // Whole pages only, and none outside the mapping.
      const std::uintptr_t first = begin / page * page;
      const std::uintptr_t last = std::min(mapping.end, (end + page - 1) / page * page);
      madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
      break;
    }
  }
}

}  // namespace forms::x11
