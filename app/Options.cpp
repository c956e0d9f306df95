/*
 * Turns the command line, a few environment variables and the user's setting files into a
 * RunOptions, and a RunOptions into the eng::AppConfig a world is made with. CLI11 first collects
 * the raw values; parse_options then checks them in turn and stops at the first bad one, so a
 * caller gets either a fully checked RunOptions or just an exit code. The rules that span several
 * options are tested here too, and app_config relies on them instead of testing again. What
 * differs between a headless and a window run is mostly settled by the `headless` flag in these
 * two steps.
 */
#include "app/Options.hpp"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <random>
#include <string_view>

#include <CLI/CLI.hpp>

#include "platform/core/Letterbox.hpp"
#include "platform/draw/Renderer.hpp"
#include "platform/native/UserSetting.hpp"

namespace app {

namespace {

// True only when the whole text is one number: "12x" stops from_chars before the end, and a sign,
// a leading space or a value too big for 64 bits is refused too.
bool parse_uint(std::string_view s, std::uint64_t& v) {
  if (s.empty()) return false;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

// Same whole-text rule, but a leading minus is accepted here, so callers test the range
// themselves.
bool parse_int(std::string_view s, int& v) {
  if (s.empty()) return false;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

// "N:FILE" with N from 1 and FILE ending in `ext`.
std::string parse_frame_file(const std::string& opt, const std::string& text, const char* ext, FrameFile& out) {
  // The first colon splits, so the file name may hold more of them: "3:C:/a.png" is frame 3 and
  // file "C:/a.png".
  const auto colon = text.find(':');
  std::uint64_t n = 0;
  if (colon == std::string::npos || !parse_uint(std::string_view(text).substr(0, colon), n) || n < 1)
    return opt + ": expected N:FILE" + ext + " with a frame number N from 1, got '" + text + "'";
  std::string file = text.substr(colon + 1);
  const std::string e(ext);
  // `<=` refuses a bare ".png" with no name before it, and keeps the subtraction after it from
  // wrapping below zero. The match is case-sensitive: "a.PNG" is refused.
  if (file.size() <= e.size() || file.compare(file.size() - e.size(), e.size(), e) != 0)
    return opt + ": the file name must end in " + e + ", got '" + text + "'";
  out.frame = n;
  out.file = std::move(file);
  // An empty string means success; `out` is written only once both checks have passed.
  return {};
}

}  // namespace

eng::AppConfig RunOptions::app_config() const {
  eng::AppConfig c;
  // The game is landscape: on a portrait screen it lays itself out for the
  // landscape band it is shown in (the window, or a headless picture of that
  // size, puts the band in the middle with bars above and below).
  eng::landscape_view(width, height, c.width, c.height);
  c.headless = headless;
  // A headless run without --seed keeps AppConfig's own default, which is what makes it repeat.
  if (seed) {
    c.seed = *seed;
  } else if (!headless) {
    std::random_device rd;
    c.seed = rd();
  }
  // Hour and minute are set together or not at all, so testing the hour is enough to read both.
  if (clockHour) {
    c.clockHour = *clockHour;
    c.clockMinute = *clockMinute;
  } else {
    c.realClock = !headless;
  }
  if (language) c.language = *language;
  c.adsTestMode = !liveAds;
  c.adsOff = adsOff;
  // This text is empty until Runner::prepare_ad_network has read the file, so that must run before
  // any world is made from this config.
  c.adNetwork = adNetworkJson;
  // A folder given by --photos wins without the keep-photos setting being read at all.
  if (!photos.empty())
    c.photoFolder = photos;
  else if (!headless)
    c.photoFolder = photo_folder();
  return c;
}

std::string photo_folder() {
  if (auto v = eng::UserSetting::read("FRIZZLE_KEEP_PHOTOS", "keep-photos")) {
    std::string t = *v;
    // std::tolower is undefined for negative values, which a plain char may hold, hence the cast.
    // "OFF" and "Off" count as "off".
    for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (t == "off" || t == "no" || t == "0" || t == "false") return {};
  }
  const std::string pictures = eng::UserSetting::pictures_folder();
  // With no pictures folder the result stays empty; appending regardless would name "/Frizzle" at
  // the root of the disk.
  return pictures.empty() ? std::string() : pictures + "/Frizzle";
}

ParseResult parse_options(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  RunOptions o;
  CLI::App cli{"Frizzle, the hair salon. With no options it opens the game window."};
  cli.name("frizzle");
  cli.footer(
      "In the window --frames N closes it after N frames. What a window run costs goes to standard error when\n"
      "FRIZZLE_STARTUP_REPORT=1 (milliseconds from start to the first presented frame) or\n"
      "FRIZZLE_MEMORY_REPORT=1 (peak and current resident memory as the window closes) is set.");
  // Values that need a check or a conversion land in these locals first and reach `o` only after
  // it.
  std::uint32_t seed = 0;
  std::string frames, size, clock;
  std::vector<std::string> shots, dumps;
  int lang = 0;
  cli.add_flag("--headless", o.headless, "no window and no sound device; frame time is fixed");
  // The returned pointer tells after parsing whether the option was given at all, which the value
  // alone can't: "--seed 0" differs from no seed.
  auto* framesOpt = cli.add_option("--frames", frames, "run N frames, then exit (a headless run needs it)");
  auto* dtOpt = cli.add_option("--dt", o.dt,
                               "frame time in seconds for a headless run (default 1/60); a window run given it "
                               "steps every frame by it instead of by the clock");
  auto* seedOpt = cli.add_option("--seed", seed, "seed of the random source (headless default 1)");
  auto* sizeOpt = cli.add_option("--size", size, "screen size in pixels, WxH (default 1280x720)");
  cli.add_option("--input", o.input, "replay pointer input from a JSON Lines file");
  cli.add_option("--trace", o.trace, "write events as JSON Lines; '-' is standard output");
  cli.add_option("--shot", shots, "N:FILE.png: save the picture shown after frame N (may repeat)");
  cli.add_option("--dump", dumps, "N:FILE.json: save the scene tree after frame N (may repeat)");
  auto* clockOpt = cli.add_option("--clock", clock, "the device's local time HH:MM (headless default 10:10)");
  cli.add_option("--scene", o.scene, "what to run: \"game\" (default) or \"sdk-panel\", the SDK's test panel")
      ->check(CLI::IsMember({"game", "sdk-panel"}));
  cli.add_option("--ad-network", o.adNetwork, "how the local ad network answers: a JSON file (default: fill after 1 s)");
  cli.add_option("--analytics", o.analytics,
                 "append analytics events to FILE (default: a window run to the player's own log, a headless run to none)");
  auto* langOpt = cli.add_option("--lang", lang, "the system language number (headless default 10, English)");
  cli.add_option("--log-level", o.logLevel,
                 "log lines printed on standard error when there is no trace: info, warning, error (default) or none")
      ->check(CLI::IsMember({"info", "warning", "error", "none"}));
  cli.set_version_flag("--version", std::string("frizzle ") + FRIZZLE_VERSION, "print the version and exit");
  bool inspector = false, inspectorEdit = false;
  cli.add_flag("--inspector", inspector, "a window run gets the developer's inspector on F1, read-only");
  cli.add_flag("--inspector-edit", inspectorEdit, "the same inspector, and it may change fields in place");
  cli.add_option("--photos", o.photos,
                 "keep each photo as a PNG in DIR (a window run keeps them in <pictures>/Frizzle unless "
                 "FRIZZLE_KEEP_PHOTOS=off; a headless run only with this option)");
  cli.add_flag("--live-ads", o.liveAds, "the services leave test mode: the authored ad units, from high to low price");
  cli.add_flag("--ads-off", o.adsOff, "a parent's switch: no banner and no interstitial (rewarded video stays)");
  try {
    // CLI11 reports --help and --version by throwing, and both types derive from ParseError, so
    // their handlers must come before it or they would exit with 2.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << cli.help();
    return {std::nullopt, 0};
  } catch (const CLI::CallForVersion& e) {
    out << e.what() << "\n";
    return {std::nullopt, 0};
  } catch (const CLI::ParseError& e) {
    err << "frizzle: " << e.what() << " (see --help)\n";
    return {std::nullopt, 2};
  }
  auto fail = [&](const std::string& why) {
    err << "frizzle: " << why << "\n";
    return ParseResult{std::nullopt, 2};
  };
  if (*framesOpt) {
    // Read here rather than by the option parser, which would take "-1" as
    // the largest unsigned number.
    std::uint64_t n = 0;
    if (!parse_uint(frames, n) || n < 1) return fail("--frames: expected a whole number from 1, got '" + frames + "'");
    o.frames = n;
  }
  // Runner::run_headless reads *frames without a test and relies on this check.
  if (o.headless && !o.frames) return fail("--headless needs --frames N");
  // The world steps in float: a frame time that rounds to 0 there is 0.
  if (*dtOpt && !(static_cast<float>(o.dt) > 0.0f && o.dt <= 1.0)) return fail("--dt: must be more than 0 and at most 1 second");
  o.fixedDt = static_cast<bool>(*dtOpt);
  if (*seedOpt) o.seed = seed;
  if (*sizeOpt) {
    const auto x = size.find('x');
    int w = 0, h = 0;
    // The tests run left to right, so the substr calls are reached only when an 'x' was found.
    // "800x600x2" fails because "600x2" is not a whole number.
    if (x == std::string::npos || !parse_int(std::string_view(size).substr(0, x), w) ||
        !parse_int(std::string_view(size).substr(x + 1), h) || w < 1 || h < 1 || w > eng::Renderer::kMaxScreenSide ||
        h > eng::Renderer::kMaxScreenSide)
      return fail("--size: expected WxH in pixels, each from 1 to " + std::to_string(eng::Renderer::kMaxScreenSide) +
                  ", got '" + size + "'");
    o.width = w;
    o.height = h;
  }
  if (*clockOpt) {
    int hh = -1, mm = -1;
    // The length test comes first and makes clock[2] and both substr calls valid; it also means
    // "9:05" must be written "09:05".
    if (clock.size() != 5 || clock[2] != ':' || !parse_int(std::string_view(clock).substr(0, 2), hh) ||
        !parse_int(std::string_view(clock).substr(3, 2), mm) || hh < 0 || hh > 23 || mm < 0 || mm > 59)
      return fail("--clock: expected HH:MM (00:00 to 23:59), got '" + clock + "'");
    o.clockHour = hh;
    o.clockMinute = mm;
  }
  // The inspector is a developer's tool: off unless asked for by option or
  // by FRIZZLE_INSPECTOR ("1" to read, "edit" to edit as well).
  std::string_view inspectorVar;
  if (const char* v = std::getenv("FRIZZLE_INSPECTOR")) inspectorVar = v;
  // The stronger request wins, whichever source it comes from: --inspector with
  // FRIZZLE_INSPECTOR=edit gives Edit. A "0" in the variable doesn't cancel an option, and an
  // unknown value is reported only when no option decided first.
  if (inspectorEdit || inspectorVar == "edit")
    o.inspector = Inspector::Edit;
  else if (inspector || inspectorVar == "1")
    o.inspector = Inspector::ReadOnly;
  else if (!inspectorVar.empty() && inspectorVar != "0")
    return fail("FRIZZLE_INSPECTOR: expected 1, edit or 0, got '" + std::string(inspectorVar) + "'");
  // A window run (a player's) also takes the device's settings: a
  // variable, or else a file in the user's config folder.
  if (!o.headless) {
    struct Setting {
      const char* variable;
      const char* file;
      bool& on;
    };
    // `on` refers to the field in `o`, so setting it through the const `s` still changes the
    // options returned.
    for (const Setting& s : {Setting{"FRIZZLE_LIVE_ADS", "live-ads", o.liveAds}, Setting{"FRIZZLE_ADS_OFF", "ads-off", o.adsOff}}) {
      if (s.on) continue;  // the option has said so
      const auto text = eng::UserSetting::read(s.variable, s.file);
      if (!text) continue;
      // "0" leaves the switch off, as does a setting that isn't there; other text ends the parse,
      // not passing silently for off.
      if (*text == "1") {
        s.on = true;
      } else if (*text != "0") {
        return fail(std::string(s.variable) + " (or " + eng::UserSetting::file_path(s.file) + "): expected 1 or 0, got '" +
                    *text + "'");
      }
    }
  }
  if (*langOpt) {
    if (lang < 0) return fail("--lang: must be a language number from 0");
    o.language = lang;
  }
  // Order and repeats are kept, so two shots of the same frame are both written.
  for (const auto& s : shots) {
    FrameFile f;
    if (auto why = parse_frame_file("--shot", s, ".png", f); !why.empty()) return fail(why);
    o.shots.push_back(std::move(f));
  }
  for (const auto& s : dumps) {
    FrameFile f;
    if (auto why = parse_frame_file("--dump", s, ".json", f); !why.empty()) return fail(why);
    o.dumps.push_back(std::move(f));
  }
  // A picture or dump after the last frame would never be written.
  if (o.frames) {
    // The last frame itself is allowed: with --frames 10, "10:a.png" passes and "11:a.png" fails.
    // A window run without --frames has no last frame to compare with. The list's address tells
    // which option to name in the message.
    for (const auto* list : {&o.shots, &o.dumps})
      for (const FrameFile& f : *list)
        if (f.frame > *o.frames)
          return fail(std::string(list == &o.shots ? "--shot" : "--dump") + " " + std::to_string(f.frame) + ":" +
                      f.file + ": frame " + std::to_string(f.frame) + " is past the last frame (--frames " +
                      std::to_string(*o.frames) + ")");
  }
  return {std::move(o), 0};
}

}  // namespace app
