/*
 * Passes the silent client's answers to KPlatform, except the quit answer.
 */
#include "sdk/native/ClientSilent.hpp"

#include "platform/base/Report.hpp"
#include "sdk/native/KPlatform.hpp"

namespace DazuVazovi::Main {

// A null lookup is stored too, without an exception; KPlatform's URL requests check for it.
void ClientSilent::SetAdUnitData(std::string, std::string, eng::GameObject& _gameObject) {
  KPlatform::m_adUnitData = GetAdUnitData(_gameObject);
}

void ClientSilent::OnGetInstance() { KPlatform::OnGetInstance(); }

void ClientSilent::OnPopupsShow(int _butClick) { KPlatform::OnPopupsShow(_butClick); }

void ClientSilent::OnAppTryQuit(int _answer) { eng::log_error(">> >> >> " + std::to_string(_answer)); }

}  // namespace DazuVazovi::Main
