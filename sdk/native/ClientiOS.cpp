/*
 * Routes static native entry points to the current client through mc_current.
 */
#include "sdk/native/ClientiOS.hpp"

#include "platform/core/GameObject.hpp"
#include "sdk/native/AdUnitsiOS.hpp"

namespace DazuVazovi::Platforms::iOS {

ClientiOS* ClientiOS::mc_current = nullptr;

ClientiOS::ClientiOS() { mc_current = this; }

// Clears the pointer only if it is still this client's, so destroying an older client leaves a
// newer one reachable.
ClientiOS::~ClientiOS() {
  if (mc_current == this) mc_current = nullptr;
}

// An answer arriving while no client lives is dropped.
void ClientiOS::OnGetInstanceNative() {
  if (mc_current) mc_current->OnGetInstance();
}

void ClientiOS::OnPopupsShowNative(int _butClick) {
  if (mc_current) mc_current->OnPopupsShow(_butClick);
}

void ClientiOS::OnAppTryQuitNative(int _answer) {
  if (mc_current) mc_current->OnAppTryQuit(_answer);
}

void ClientiOS::OnRewardedNative(int, int, bool, std::string, std::string) {}

Main::AdUnitData* ClientiOS::GetAdUnitData(eng::GameObject& _gameObject) { return _gameObject.get<Main::AdUnitsiOS>(); }

}  // namespace DazuVazovi::Platforms::iOS
