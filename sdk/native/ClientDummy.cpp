#include "sdk/native/ClientDummy.hpp"

#include "platform/GameObject.hpp"
#include "platform/Report.hpp"
#include "sdk/native/AdUnitsAndroid.hpp"
#include "sdk/native/KPlatform.hpp"

namespace DazuVazovi::Platforms::Dummy {

void ClientDummy::SetAdUnitData(std::string, std::string, eng::GameObject& _gameObject) {
  Main::KPlatform::m_adUnitData = GetAdUnitData(_gameObject);
}

Main::AdUnitData* ClientDummy::GetAdUnitData(eng::GameObject& _gameObject) { return _gameObject.get<Main::AdUnitsAndroid>(); }

void ClientDummy::OnGetInstance() { Main::KPlatform::OnGetInstance(); }

void ClientDummy::OnPopupsShow(int _butClick) { Main::KPlatform::OnPopupsShow(_butClick); }

void ClientDummy::OnAppTryQuit(int _answer) { eng::log_error(">> >> >> " + std::to_string(_answer)); }

}  // namespace DazuVazovi::Platforms::Dummy
