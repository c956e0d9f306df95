// A missing asset ends the run wherever it is first loaded; any other fault
// stops only the callback that raised it.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/base/AssetError.hpp"
#include "platform/sound/AudioClip.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/World.hpp"

using namespace eng;

namespace {

// Raises a chosen fault from a chosen callback, so that one test can run each pairing of place and
// kind of fault.
class Faulty : public Component {
  ENG_COMPONENT(Faulty)
 public:
  enum class Where { Start, Update, Routine };
  Where where = Where::Start;
  bool asset = true;  // else a plain game fault
  int updates = 0;
  void Start() override {
    if (where == Where::Start) fault();
    if (where == Where::Routine) StartRoutine("IELoad", IELoad());
  }
  void Update() override {
    // Counted before the fault, so an Update that throws still shows that it was called.
    ++updates;
    if (where == Where::Update) fault();
  }
  Routine IELoad() {
    // Waiting a frame first makes the fault come from a resumed routine and not from within Start.
    co_await next_frame();
    fault();
  }
  void fault() {
    // The load itself throws the AssetError, so the plain error below is reached only when `asset`
    // is false.
    if (asset) AudioClip::load("Saund/NoSuchClip");
    throw std::runtime_error("a game fault");
  }
};

struct Case {
  const char* what;
  Faulty::Where where;
};

TEST(AssetFault, AMissingClipGoesUpFromStartUpdateAndRoutinesAndAGameFaultIsLogged) {
  const Case cases[] = {{"Start", Faulty::Where::Start},
                        {"Update", Faulty::Where::Update},
                        {"routine", Faulty::Where::Routine}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      World w;
      auto& f = w.create("Loader").add<Faulty>();
      f.where = c.where;
      try {
        // Three steps leave room for the routine's fault, which comes a frame later than one in
        // Start.
        for (int i = 0; i < 3; ++i) w.step(1.0f / 60.0f);
        ADD_FAILURE() << "the missing clip did not end the run";
      } catch (const AssetError& e) {
        EXPECT_EQ(e.path(), "Saund/NoSuchClip");
      }
    }
    {
      int errors = 0;
      const ReportSink previous = set_report_sink([&](const Json& j) {
        if (j.value("ev", "") == "log" && j.value("level", "") == "error") ++errors;
      });
      World w;
      auto& f = w.create("Loader").add<Faulty>();
      f.where = c.where;
      f.asset = false;
      for (int i = 0; i < 4; ++i) EXPECT_NO_THROW(w.step(1.0f / 60.0f));
      // The sink refers to the local `errors`, so it is taken out before that variable goes away.
      set_report_sink(previous);
      EXPECT_GE(errors, 1);
      // Four steps with at least three updates show that a fault neither ends the run nor switches
      // the component off.
      EXPECT_GE(f.updates, 3);  // the world goes on
    }
  }
}

}  // namespace
