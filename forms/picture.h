#pragma once

#include <memory>

namespace forms {

// A decoded picture as a control holds it. Each runtime keeps its pixels in its own form.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
};

using PictureRef = std::shared_ptr<const Picture>;

}  // namespace forms
