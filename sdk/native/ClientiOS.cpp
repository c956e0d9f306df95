#include "sdk/native/ClientiOS.hpp"

#include "platform/GameObject.hpp"
#include "platform/Report.hpp"
#include "sdk/native/AdUnitsiOS.hpp"
#include "sdk/native/KPlatform.hpp"

namespace DazuVazovi::Platforms::iOS {

ClientiOS* ClientiOS::mc_current = nullptr;

ClientiOS::ClientiOS() { mc_current = this; }

ClientiOS::~ClientiOS() {
  if (mc_current == this) mc_current = nullptr;
}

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

void ClientiOS::SetAdUnitData(std::string, std::string, eng::GameObject& _gameObject) {
  Main::KPlatform::m_adUnitData = GetAdUnitData(_gameObject);
}

Main::AdUnitData* ClientiOS::GetAdUnitData(eng::GameObject& _gameObject) { return _gameObject.get<Main::AdUnitsiOS>(); }

void ClientiOS::OnGetInstance() { Main::KPlatform::OnGetInstance(); }

void ClientiOS::OnPopupsShow(int _butClick) { Main::KPlatform::OnPopupsShow(_butClick); }

void ClientiOS::OnAppTryQuit(int _answer) { eng::log_error(">> >> >> " + std::to_string(_answer)); }

}  // namespace DazuVazovi::Platforms::iOS
