/*
 * Passes SDK requests as calls by name on one native object and routes the calls that come back to
 * KPlatform. The constructor obtains that object from a static call and stores it in mc_kiroSDK,
 * which the later requests depend on. SetAdUnitData also stores the ad-unit component in
 * KPlatform, where the URL requests read it. Answers enter at OnNativeCall, are matched by method
 * name and go through the On... methods to KPlatform's static functions.
 */
#include "sdk/native/ClientAndroid.hpp"

#include <stdexcept>

#include "platform/core/GameObject.hpp"
#include "platform/native/NativeBridge.hpp"
#include "sdk/native/AdUnitsAndroid.hpp"
#include "sdk/native/KPlatform.hpp"
#include "sdk/native/android/ClientNotifier.hpp"

namespace DazuVazovi::Platforms::Android {

using eng::NativeBridge;
using eng::native_bool;
using eng::native_int;
using eng::native_string;

// The base is given the callback interface's name first, so native_interface() in the body can
// hand this client to the SDK as the receiver of its answers.
ClientAndroid::ClientAndroid(std::string _accountId, std::string _token, std::string _packageName, bool _isCOPPA,
                             bool _isTesting)
    : eng::NativeProxy(kCallbacks) {
  const eng::NativeValue activity = NativeBridge::get_static(NativeBridge::kPlayerClass, NativeBridge::kCurrentActivity);
  // Arguments are matched by position, so their order is part of the contract with the native
  // side. The token goes through native_secret, not native_string; changing that would lose its
  // secret marking.
  const eng::NativeValue sdk = NativeBridge::call_static(
      kSdkClass, "Init",
      {activity, eng::native_interface(native_interface()), native_string(std::move(_accountId)),
       eng::native_secret(std::move(_token)), native_string(std::move(_packageName)), native_bool(_isCOPPA),
       native_bool(_isTesting)});
  // Init's result is converted to an object under a label naming the call it came from.
  mc_kiroSDK = eng::as_object(sdk, std::string("the result of ") + kSdkClass + ".Init");
}

// Defaulted here and not in the header because ml_notifiers holds unique_ptrs to ClientNotifier,
// which the header only forward-declares; deleting them needs the full type.
ClientAndroid::~ClientAndroid() = default;

void ClientAndroid::ScenarioInit() { NativeBridge::call(mc_kiroSDK, "ScenarioInit"); }

// Six flags of the same type travel by position, so a swapped pair would still compile and switch
// the wrong networks.
void ClientAndroid::SetNetworksParams(bool _isAdmob, bool _isFacebook, bool _isGameId, bool _isCrossPromotion,
                                      bool _isExchange, bool _isKiroAdvertising) {
  NativeBridge::call(mc_kiroSDK, "SetNetworksParams",
                     {native_bool(_isAdmob), native_bool(_isFacebook), native_bool(_isGameId),
                      native_bool(_isCrossPromotion), native_bool(_isExchange), native_bool(_isKiroAdvertising)});
}

// Looks up the ad-unit component, stores it for KPlatform, then sends the unit identifiers in
// three calls: AdMob, Facebook and the game id.
void ClientAndroid::SetAdUnitData(std::string _admobAppId, std::string _facebookAppId, eng::GameObject& _gameObject) {
  Main::AdUnitData* d = GetAdUnitData(_gameObject);
  // Thrown before m_adUnitData changes or anything is sent, so a wrong object leaves the earlier
  // data in place.
  if (!d) throw std::runtime_error("'" + _gameObject.path() + "' has no AdUnitsAndroid component");
  Main::KPlatform::m_adUnitData = d;
  // Positional list: the app id, three banner levels, three interstitial levels, each from low to
  // high, then the single reward unit. The Facebook call below uses the same layout.
  NativeBridge::call(mc_kiroSDK, "AddNetworkAdmobData",
                     {native_string(std::move(_admobAppId)), native_string(d->GetAdmobBannerLow()),
                      native_string(d->GetAdmobBannerMedium()), native_string(d->GetAdmobBannerHigh()),
                      native_string(d->GetAdmobInterstitialLow()), native_string(d->GetAdmobInterstitialMedium()),
                      native_string(d->GetAdmobInterstitialHigh()), native_string(d->GetAdmobRewardLow())});
  NativeBridge::call(mc_kiroSDK, "AddNetworkFacebookData",
                     {native_string(std::move(_facebookAppId)), native_string(d->GetFacebookBannerLow()),
                      native_string(d->GetFacebookBannerMedium()), native_string(d->GetFacebookBannerHigh()),
                      native_string(d->GetFacebookInterstitialLow()),
                      native_string(d->GetFacebookInterstitialMedium()),
                      native_string(d->GetFacebookInterstitialHigh()), native_string(d->GetFacebookRewardLow())});
  NativeBridge::call(mc_kiroSDK, kGameIdData, {native_string(d->GetGameId())});
}

// Gravity arrives as the plain number of a BannerGravity member (Bottom is 1), and the color as
// the "#RRGGBB" text KPlatform makes.
void ClientAndroid::CreateBannerXml(bool _isStartAwake, int _gravity, bool _isBackground, std::string _color) {
  NativeBridge::call(mc_kiroSDK, "CreateBannerXml",
                     {native_bool(_isStartAwake), native_int(_gravity), native_bool(_isBackground),
                      native_string(std::move(_color))});
}

void ClientAndroid::Start() { NativeBridge::call(mc_kiroSDK, "Start"); }
void ClientAndroid::ApplicationPause(bool _isPause) {
  NativeBridge::call(mc_kiroSDK, "ApplicationPause", {native_bool(_isPause)});
}
void ClientAndroid::BannerShow() { NativeBridge::call(mc_kiroSDK, "BannerShow"); }
void ClientAndroid::BannerHide() { NativeBridge::call(mc_kiroSDK, "BannerHide"); }
void ClientAndroid::BannerSetGravity(int _gravity) {
  NativeBridge::call(mc_kiroSDK, "BannerSetGravity", {native_int(_gravity)});
}
void ClientAndroid::BannerSetBackground(bool _isBackground) {
  NativeBridge::call(mc_kiroSDK, "BannerSetBackground", {native_bool(_isBackground)});
}
void ClientAndroid::BannerSetBackgroundColor(std::string _color) {
  NativeBridge::call(mc_kiroSDK, "BannerSetBackgroundColor", {native_string(std::move(_color))});
}
// Unlike the other requests, this one waits for a value and returns it to the caller.
float ClientAndroid::BannerGetHeight() { return NativeBridge::call_float(mc_kiroSDK, "BannerGetHeight"); }
void ClientAndroid::InterstitialSetPeriodShow(int _period) {
  NativeBridge::call(mc_kiroSDK, "InterstitialSetPeriodShow", {native_int(_period)});
}
void ClientAndroid::InterstitialShow() { NativeBridge::call(mc_kiroSDK, "InterstitialShow"); }
// Only the key and value go to the native side; the requester's callback stays with
// NotifierReward, where KPlatform::RewardShow puts it.
void ClientAndroid::RewardShow(bool _isShowIgnore, std::string _key, std::string _value) {
  NativeBridge::call(mc_kiroSDK, "RewardShow",
                     {native_bool(_isShowIgnore), native_string(std::move(_key)), native_string(std::move(_value))});
}
void ClientAndroid::ToastShow(int _showTime, std::string _message) {
  NativeBridge::call(mc_kiroSDK, "ToastShow", {native_int(_showTime), native_string(std::move(_message))});
}
// The three overloads call the same native name and differ only in the number of strings: three
// here, four with a second button, five with a third. The answer comes back later through
// OnPopupsShow.
void ClientAndroid::PopupsShow(std::string _title, std::string _mess, std::string _butYes) {
  NativeBridge::call(mc_kiroSDK, "PopupsShow",
                     {native_string(std::move(_title)), native_string(std::move(_mess)),
                      native_string(std::move(_butYes))});
}
void ClientAndroid::PopupsShow(std::string _title, std::string _mess, std::string _butYes, std::string _butNo) {
  NativeBridge::call(mc_kiroSDK, "PopupsShow",
                     {native_string(std::move(_title)), native_string(std::move(_mess)),
                      native_string(std::move(_butYes)), native_string(std::move(_butNo))});
}
void ClientAndroid::PopupsShow(std::string _title, std::string _mess, std::string _butYes, std::string _butNo,
                               std::string _butLaiter) {
  NativeBridge::call(mc_kiroSDK, "PopupsShow",
                     {native_string(std::move(_title)), native_string(std::move(_mess)),
                      native_string(std::move(_butYes)), native_string(std::move(_butNo)),
                      native_string(std::move(_butLaiter))});
}
void ClientAndroid::AppTryQuit(int _systemLanguage) {
  NativeBridge::call(mc_kiroSDK, "AppTryQuit", {native_int(_systemLanguage)});
}
void ClientAndroid::AppQuit() { NativeBridge::call(mc_kiroSDK, "AppQuit"); }

// Returns the Android component as its AdUnitData base, so callers need not know the platform.
Main::AdUnitData* ClientAndroid::GetAdUnitData(eng::GameObject& _gameObject) {
  return _gameObject.get<Main::AdUnitsAndroid>();
}

// The list owns the new ClientNotifier, while the notifier component itself is passed by reference
// and stays owned elsewhere.
void ClientAndroid::AddNotifier(Main::Notifier& _notifier, Main::Enums::EAdUnitType _adUnitType) {
  ml_notifiers.push_back(std::make_unique<ClientNotifier>(_notifier, _adUnitType));
}

void ClientAndroid::OnGetInstance() { Main::KPlatform::OnGetInstance(); }
void ClientAndroid::OnPopupsShow(int _butClick) { Main::KPlatform::OnPopupsShow(_butClick); }
void ClientAndroid::OnAppTryQuit(int _answer) { Main::KPlatform::OnAppTryQuit(_answer); }

// Dispatches a call from the SDK by its exact method name; a name outside the three goes to
// unknown_method. For example, "OnPopupsShow" with -99 reaches KPlatform::OnPopupsShow(-99), which
// reports the second button.
void ClientAndroid::OnNativeCall(std::string_view method, const eng::NativeArgs& args) {
  const std::string w = where(method);
  if (method == "OnGetInstance") {
    OnGetInstance();
  } else if (method == "OnPopupsShow") {
    // The argument index starts at 0 but the label counts from 1, so index 0 is reported as
    // "argument 1".
    OnPopupsShow(eng::as_int(eng::native_arg(args, 0, w), w + " argument 1"));
  } else if (method == "OnAppTryQuit") {
    OnAppTryQuit(eng::as_int(eng::native_arg(args, 0, w), w + " argument 1"));
  } else {
    unknown_method(method);
  }
}

}  // namespace DazuVazovi::Platforms::Android
