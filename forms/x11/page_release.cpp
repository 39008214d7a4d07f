#include "forms/x11/page_release.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace forms::x11 {
namespace {

struct Mapping {
  std::uintptr_t begin;
  std::uintptr_t end;
  bool executable;
};

// The process's mappings that are read-only, private and backed by a file: their pages are the
// file's as it is (code is never written; data carried in the executable neither). Read with stdio:
// the streams library would touch far more of its code than this is worth.
std::vector<Mapping> readOnlyFileMappings() {
  std::vector<Mapping> mappings;
  std::FILE* maps = std::fopen("/proc/self/maps", "re");
  if (maps == nullptr) return mappings;
  char line[4096];
  while (std::fgets(line, sizeof line, maps) != nullptr) {
    unsigned long begin = 0, end = 0, inode = 0;
    char permissions[8] = "";
    if (std::sscanf(line, "%lx-%lx %7s %*s %*s %lu", &begin, &end, permissions, &inode) != 4) {
      continue;
    }
    if (inode == 0 || std::strlen(permissions) < 4 || permissions[1] != '-' ||
        permissions[3] != 'p') {
      continue;
    }
    mappings.push_back({begin, end, permissions[2] == 'x'});
  }
  std::fclose(maps);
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

void releaseCodePages(const void* code) {
  const auto address = reinterpret_cast<std::uintptr_t>(code);
  for (const Mapping& mapping : readOnlyFileMappings()) {
    if (!mapping.executable || address < mapping.begin || address >= mapping.end) continue;
    madvise(reinterpret_cast<void*>(mapping.begin), mapping.end - mapping.begin, MADV_DONTNEED);
    return;
  }
}

}  // namespace forms::x11
