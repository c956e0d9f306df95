#include "sdk/mediation/IKAdUnitType.hpp"

#include "sdk/mediation/KiroSDKOnlyAdmob.hpp"

namespace KiroSDKOnlyAdmob {

eng::ads::AdRequest IKAdUnitType::CreateAdRequest() {
  // Without a core (never in the running SDK) the request is still tagged:
  // this is a children's game.
  const KiroSDKOnlyAdmob* core = KiroSDKOnlyAdmob::getInstance();
  const bool coppa = core ? core->s_isCOPPA() : true;
  return eng::ads::AdRequest::Builder().TagForChildDirectedTreatment(coppa).Build();
}

}  // namespace KiroSDKOnlyAdmob
