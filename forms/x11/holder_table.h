#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "forms/window_description.h"

namespace forms::x11 {

// Finds a holder's place in the window's stored order by its name.
class HolderTable {
 public:
  explicit HolderTable(const std::vector<HolderDescription>& holders);

  // Raises a RuntimeError naming the holder when the window has none by that name.
  std::size_t indexOf(std::string_view name) const;

  std::size_t size() const { return names_.size(); }
  const std::string& nameAt(std::size_t index) const { return names_[index]; }

 private:
  std::vector<std::string> names_;
  std::unordered_map<std::string_view, std::size_t> index_;
};

}  // namespace forms::x11
