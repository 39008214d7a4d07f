#include "player/form1_description.h"

#include <string>
#include <vector>

#include "player/embedded_frames.h"
#include "player/form1.h"

namespace player {
namespace {

static_assert(Form1::kDeckSize == kEmbeddedFrameCount,
              "the deck holds exactly the frames the program carries");

forms::HolderDescription holder(int number) {
  // Image(j) carries frame j - 1.
  return {"Image" + std::to_string(number), embeddedFrame(number - 1)};
}

// The order in which the window stores its holders: not numeric, and the runtime must not
// care, since the player asks for each by name.
std::vector<forms::HolderDescription> holdersInStoredOrder() {
  std::vector<forms::HolderDescription> holders;
  for (int number = 72; number >= 14; --number) holders.push_back(holder(number));
  for (int number : {12, 11, 13}) holders.push_back(holder(number));
  for (int number = 10; number >= 1; --number) holders.push_back(holder(number));
  return holders;
}

}  // namespace

forms::WindowDescription form1Description() {
  forms::WindowDescription form;
  form.title = "Qesh NivoVantorixIn3Lifts      SpaceBar:NextLift   +-/*mouse     ESC to Quit";
  form.clientWidth = 512;
  form.clientHeight = 384;
  form.picture1 = {.name = "Picture1",
                   .left = 0,
                   .top = 0,
                   .width = 512,
                   .height = 768,
                   .sunkenBorder = 2,
                   .scaleWidth = 15,
                   .scaleHeight = 15,
                   .scalePixelsWide = 512,
                   .scalePixelsHigh = 384};
  form.holders = holdersInStoredOrder();
  return form;
}

}  // namespace player
