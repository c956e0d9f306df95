/*
 * Maps each overlay kind to a fixed lower-case name; a value outside the enumeration falls back to
 * "banner".
 */
#include "platform/core/Overlay.hpp"

namespace eng {

const char* overlay_kind_name(OverlayKind kind) {
  switch (kind) {
    case OverlayKind::Banner:
      return "banner";
    case OverlayKind::Interstitial:
      return "interstitial";
    case OverlayKind::Rewarded:
      return "rewarded";
    case OverlayKind::Dialog:
      return "dialog";
    case OverlayKind::Gate:
      return "gate";
  }
  return "banner";
}

}  // namespace eng
