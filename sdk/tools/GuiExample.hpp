#pragma once
// A panel for trying the SDK's services by hand: a grid of plain buttons
// over the screen, each calling one operation of the SDK manager, and the
// answers of pop-ups and rewarded videos written to the log.
#include <cstdint>
#include <string>

#include "platform/core/Component.hpp"
#include "sdk/native/Enums.hpp"

class GuiExample : public eng::Component {
  ENG_COMPONENT(GuiExample)
 public:
  std::int32_t m_width = 0;       // screen width / 6
  std::int32_t m_height = 0;      // screen height / 6, also the row pitch
  std::int32_t m_widthSpace = 0;  // authored; not used in the layout
  std::int32_t m_heightSpace = 0; // every row's upward shift: screen height / 12
  DazuVazovi::Main::BannerGravity m_bannerGravity = DazuVazovi::Main::BannerGravity::Bottom;
  bool m_isBannerBackgraund = false;

  struct Button {
    const char* label;
    int column;
    int row;
  };
  static constexpr int kButtons = 14;
  static const Button kLayout[kButtons];
  // A button's place from the top left of the screen: x, y, width, height.
  struct Rect {
    int x, y, w, h;
  };
  Rect ButtonRect(int _index) const;
  // Does what the button of that index does.
  void Press(int _index);

  void Start() override;
  void OnGui() override;
  void Describe(eng::Fields& f) override;

  void OnPopupsShow(std::string _callBackPopupsParams, int _butClick);
  void OnRewarded(bool _isRewarded, std::string _key, std::string _value);
};
