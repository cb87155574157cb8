// The idle benchmark: runs the game's real main loop in a real X window, one screen at a
// time with nobody pressing a key, and prints for each screen the share of one CPU core
// the game takes (all its threads), the frames it presented per second and its resident
// memory; before that, the time from the program's start to its first presented frame.
// Goals: every static screen at most 1 % of a core, the travel screen with its video
// at most 5 % (6 % in the smaller window below), the loading and waiting screens at
// most 3 %, the first frame within 0.5 s, memory at most 120 MB.
//
// Then the moving screens again, travel with its video, loading and the outcome's
// waiting screen, in the window a 1366 x 768 screen opens (1224 x 765), where the
// canvas is shown smoothed at a scale that is not a whole number.
//
// Usage: idle_bench [seconds per screen, default 4]. Run it from the build's bin/ so
// assets/ is found.
//
// idle_bench --sound [seconds] [rounds, default 3] compares the game silent with the game
// playing its sound on SDL's dummy driver (which mixes as a real device would and plays
// to no one): the travel screen and the inventory, silent and with sound in turn, in a
// fresh process each, round after round. The goal: at most 3 % of a core more with
// sound, and the first frame no later. The sound files are the data folder's, or a set
// the benchmark writes itself when the build has none. With SDL_VIDEODRIVER=wayland (and a compositor) it measures on
// Wayland; any other driver setting is dropped. Without DISPLAY it starts its own Xvfb
// with a 1920 x 1080 screen (so the window is drawn at scale 1), runs each measurement
// in a fresh child process (so the start-up time counts from a real program start) and
// stops the Xvfb again.
// The game runs off-line: events and outcomes come from the deck.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include "app/launcher_report.hpp"
#include "core/config/config_loader.hpp"
#include "core/layout/window_fit.hpp"
#include "core/sound/sound_cue.hpp"
#include "net/gemini_rest_client.hpp"
#include "shell/loop/wayfarrow_game.hpp"
#include "support/held_workers.hpp"
#include "support/wav_fixture.hpp"

namespace {

using wayfarrow::runner::Clock;
using wayfarrow::runner::GameController;
using wayfarrow::runner::GameMode;
using wayfarrow::runner::Key;
using wayfarrow::runner::WayfarrowGame;
using wayfarrow::testing::HeldWorkers;

// The game's worker threads, which the loading screen's measurement holds back.
const std::shared_ptr<HeldWorkers>& held_workers() {
  static const auto workers = std::make_shared<HeldWorkers>();
  return workers;
}

constexpr const char* CHILD_FLAG = "--measure";
// The child measures the moving screens in a 1366 x 768 screen's window.
constexpr const char* SMALL_WINDOW_FLAG = "--small-window";
// The sound comparison; the child plays its sound with this flag, else stays silent.
constexpr const char* SOUND_FLAG = "--sound";
constexpr const char* SILENT_FLAG = "--silent";
constexpr auto WARM_UP = std::chrono::milliseconds(500);

double seconds_of(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// CPU seconds spent so far by every thread of this process.
double process_cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime);
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
long status_kb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
  }
  return -1;
}

// Seconds since this process started, on the kernel's own clock (10 ms steps).
double seconds_since_process_start() {
  std::ifstream stat("/proc/self/stat");
  std::string text;
  std::getline(stat, text);
  // Fields after the command name, which is in parentheses and may hold spaces.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  // starttime is field 22; the stream starts at field 3.
  for (int index = 3; index <= 22 && fields >> field; ++index) {
  }
  const double start = std::strtod(field.c_str(), nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - start;
}

void run_for(WayfarrowGame& game, std::chrono::steady_clock::duration length) {
  const auto end = std::chrono::steady_clock::now() + length;
  while (std::chrono::steady_clock::now() < end && game.controller().running()) game.run_pass();
}

// Waits (bounded) until the off-line prefetch worker has delivered its event.
bool wait_for_prefetched_event(GameController& controller) {
  for (int i = 0; i < 500; ++i) {
    {
      const std::lock_guard lock(controller.mailbox().mutex);
      if (controller.mailbox().event && !controller.prefetch_worker_alive()) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

struct Screen {
  const char* name;
  std::function<void(GameController&)> enter;  // brings the controller to the screen
  std::function<void(GameController&)> leave;  // undoes what enter needed, if anything
  double longest_seconds = 1e9;                // the screen ends by itself after this
};

std::vector<Screen> screens() {
  return {
      {"travel, day 1", [](GameController&) {}, {}},
      // A day on the trail with no event: the video plays from day 2.
      {"travel, video",
       [](GameController& c) {
         c.advance_travel(15, 0.99);
         c.game_state().weather = wayfarrow::state::WeatherType::CLEAR;  // the sky as the trail had it
       },
       {}},
      // The same video with the day's rain, then snow, drawn over it.
      {"travel, rain", [](GameController& c) { c.game_state().weather = wayfarrow::state::WeatherType::RAIN; }, {}},
      {"travel, snow", [](GameController& c) { c.game_state().weather = wayfarrow::state::WeatherType::SNOW; },
       [](GameController& c) { c.game_state().weather = wayfarrow::state::WeatherType::CLEAR; }},
      {"inventory", [](GameController& c) { c.handle_key(Key::I); },
       [](GameController& c) { c.handle_key(Key::ESCAPE); }},
      {"camp", [](GameController& c) { c.handle_key(Key::C); }, [](GameController& c) { c.handle_key(Key::ESCAPE); }},
      // A hunt left to itself: the animals cross, the sight sways; it ends after 40 s.
      {"hunt", [](GameController& c) { c.handle_key(Key::H); },
       [](GameController& c) {
         c.handle_key(Key::ESCAPE);
         c.frame_presented();
         c.handle_key(Key::RETURN);
       },
       38.0},
      // The store at Independence with an order on its screen (the wagon is taken back
      // to the start, where the store is open).
      {"store",
       [](GameController& c) {
         c.game_state().miles_traveled = 0;
         c.handle_key(Key::B);
         for (int i = 0; i < 20; ++i) c.handle_key(Key::RIGHT);
       },
       [](GameController& c) { c.handle_key(Key::ESCAPE); }},
      {"event",
       [](GameController& c) {
         wait_for_prefetched_event(c);
         c.trigger_event(Clock::now());
       },
       {}},
      {"outcome",
       [](GameController& c) {
         const auto& event = c.current_event();
         for (std::size_t i = 0; event && i < event->choices.size(); ++i) {
           if (event->choices[i].is_available(c.game_state())) {
             c.resolve_choice(i);
             break;
           }
         }
       },
       [](GameController& c) { c.handle_key(Key::SPACE); }},
      {"game over",
       [](GameController& c) {
         c.game_state().miles_traveled = c.game_state().target_miles - 1;
         c.advance_travel(15, 0.99);
       },
       [](GameController& c) { c.handle_key(Key::R); }},
      // The loading screen waits for an event that does not come: the slot is emptied
      // and the new worker held back, and the wait stays under the time-out.
      {"loading",
       [](GameController& c) {
         wait_for_prefetched_event(c);
         {
           const std::lock_guard lock(c.mailbox().mutex);
           c.mailbox().event.reset();
         }
         held_workers()->hold();
         c.trigger_event(Clock::now());
       },
       [](GameController&) { held_workers()->release(); },
       // The loading time-out is 5 s, counted from the warm-up's start.
       4.0},
      // The outcome's waiting screen: the event the loading screen waited for arrives,
      // a choice is taken and the worker writing its outcome is held back.
      {"waiting",
       [](GameController& c) {
         for (int i = 0; i < 500 && c.mode() == GameMode::LOADING; ++i) {
           c.loading_step(Clock::now());
           std::this_thread::sleep_for(std::chrono::milliseconds(10));
         }
         held_workers()->hold();
         const auto& event = c.current_event();
         for (std::size_t i = 0; c.mode() == GameMode::EVENT && event && i < event->choices.size(); ++i) {
           if (event->choices[i].is_available(c.game_state())) c.resolve_choice(i);
         }
       },
       [](GameController& c) {
         held_workers()->release();
         for (int i = 0; i < 500 && c.mode() == GameMode::OUTCOME_WAIT; ++i) {
           c.outcome_step(Clock::now());
           std::this_thread::sleep_for(std::chrono::milliseconds(10));
         }
         c.handle_key(Key::SPACE);
       },
       4.0},
  };
}

// The folder of sound files the benchmark plays: the data folder's when it has them,
// else one it writes (a second of tone for each cue, and a 20-second tune).
std::filesystem::path bench_sound_folder() {
  const std::filesystem::path own = std::filesystem::path("sounds");
  if (std::filesystem::exists(own / std::string(wayfarrow::sound::TRAIL_TUNE_FILE))) return std::filesystem::absolute(own);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("wayfarrow-bench-sounds-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  for (const std::string_view file : wayfarrow::sound::SOUND_CUE_FILES) {
    wayfarrow::testing::write_wav(folder / std::string(file), wayfarrow::testing::tone(44100, 8000));
  }
  std::vector<std::int16_t> tune(44100 * 20);
  for (std::size_t i = 0; i < tune.size(); ++i) tune[i] = static_cast<std::int16_t>((i / 50) % 2 ? 3000 : -3000);
  wayfarrow::testing::write_wav(folder / std::string(wayfarrow::sound::TRAIL_TUNE_FILE), tune);
  return folder;
}

// `sound`: nothing for the game's own choice, else whether it plays on the dummy driver.
int measure(double seconds_per_screen, bool small_window, std::optional<bool> sound) {
  // Exactly what the program does at start, off-line.
  wayfarrow::config::load_configuration();
  unsetenv("GEMINI_API_KEY");
  wayfarrow::launcher::print_launcher_report();
  std::optional<wayfarrow::ui::SoundOptions> sound_options;
  std::filesystem::path written_sounds;
  if (sound) {
    sound_options.emplace();
    sound_options->folder = bench_sound_folder();
    sound_options->play_on_dummy_driver = *sound;
    if (sound_options->folder.filename().string().rfind("wayfarrow-bench-sounds-", 0) == 0) {
      written_sounds = sound_options->folder;
    }
  }
  WayfarrowGame game(HeldWorkers::services(held_workers()), sound_options, wayfarrow::gateway::curl_client_library());
  while (game.ui().frames_presented() == 0 && game.controller().running()) game.run_pass();
  const double first_frame = seconds_since_process_start();
  const double first_frame_cpu = process_cpu_seconds();
  if (small_window) {
    const wayfarrow::ui::Size canvas{game.ui().width(), game.ui().height()};
    const wayfarrow::ui::Size size = wayfarrow::ui::start_window_size(canvas, {1366, 768}, {});
    SDL_SetWindowSize(game.ui().window(), size.w, size.h);
    for (int pass = 0; pass < 600 && game.ui().window_size() != size; ++pass) game.run_pass();
  }

  std::fprintf(stderr, "first frame %.0f ms after the start (%.0f ms of CPU time), window %dx%d, %s\n",
               first_frame * 1000, first_frame_cpu * 1000, game.ui().window_size().w, game.ui().window_size().h,
               game.ui().headless() ? "headless" : "real window");
  std::fprintf(stderr, "%-16s %10s %10s %10s   (%.1f s each, loading and waiting at most 3.5 s)\n", "screen", "CPU %",
               "frames/s", "RSS MB", seconds_per_screen);
  for (const Screen& screen : screens()) {
    const std::string name = screen.name;
    if (small_window && name != "travel, video" && name != "loading" && name != "waiting" && name != "hunt") continue;
    // The sound comparison: the travel screen with its video and a static screen.
    if (sound && name != "travel, video" && name != "inventory") continue;
    const double seconds = std::min(seconds_per_screen, screen.longest_seconds - 0.5);
    const auto length =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    GameController& controller = game.controller();
    screen.enter(controller);
    run_for(game, WARM_UP);
    const double cpu_before = process_cpu_seconds();
    const long long frames_before = game.ui().frames_presented();
    const auto start = std::chrono::steady_clock::now();
    run_for(game, length);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = process_cpu_seconds() - cpu_before;
    const auto frames = static_cast<double>(game.ui().frames_presented() - frames_before);
    std::fprintf(stderr, "%-16s %10.1f %10.1f %10.1f   (mode %s)\n", screen.name, 100.0 * cpu / wall, frames / wall,
                 static_cast<double>(status_kb("VmRSS")) / 1024.0,
                 std::string(wayfarrow::runner::to_string(controller.mode())).c_str());
    if (screen.leave) screen.leave(controller);
  }
  std::fprintf(stderr, "peak resident memory %.1f MB\n", static_cast<double>(status_kb("VmHWM")) / 1024.0);
  if (const wayfarrow::ui::SoundPlayer* player = game.sound()) {
    std::fprintf(stderr, "sound: %s, %.1f s of samples mixed\n", player->playing() ? "playing" : "silent",
                 static_cast<double>(player->counts().samples.load()) / wayfarrow::sound::SOUND_SAMPLE_RATE);
  }
  game.controller().request_quit();
  game.run();
  if (!written_sounds.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(written_sounds, ignored);
  }
  return 0;
}

// Starts Xvfb on a display it picks itself and returns its process id once it accepts
// clients (it reports its display number on a pipe then), or -1.
pid_t start_xvfb(std::string& display) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(ready[0]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    const std::string fd = std::to_string(ready[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  std::string number;
  char c = 0;
  while (pid > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  if (number.empty()) {
    if (pid > 0) waitpid(pid, nullptr, 0);
    return -1;
  }
  display = ":" + number;
  return pid;
}

}  // namespace

int main(int argc, char** argv) {
  const bool child = argc > 1 && std::strcmp(argv[1], CHILD_FLAG) == 0;
  const bool compare_sound = !child && argc > 1 && std::strcmp(argv[1], SOUND_FLAG) == 0;
  const int first_argument = compare_sound ? 2 : 1;
  const char* seconds_text =
      child ? (argc > 2 ? argv[2] : "4") : (argc > first_argument ? argv[first_argument] : "4");
  const double seconds = std::max(0.5, std::strtod(seconds_text, nullptr));
  if (child) {
    std::optional<bool> sound;
    if (argc > 4 && std::strcmp(argv[4], SOUND_FLAG) == 0) sound = true;
    if (argc > 4 && std::strcmp(argv[4], SILENT_FLAG) == 0) sound = false;
    // Both sides of the comparison run on the dummy driver.
    if (sound) setenv("SDL_AUDIODRIVER", "dummy", 1);
    return measure(seconds, argc > 3 && std::strcmp(argv[3], SMALL_WINDOW_FLAG) == 0, sound);
  }
  const int rounds = compare_sound && argc > first_argument + 1 ? std::max(1, std::atoi(argv[first_argument + 1])) : 3;

  // A real window, whatever the caller's environment says; a real driver the caller
  // names (SDL_VIDEODRIVER=wayland, with a compositor running) is kept.
  setenv("UI_HEADLESS", "0", 1);
  if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver != nullptr && std::strcmp(driver, "wayland") != 0) {
    unsetenv("SDL_VIDEODRIVER");
  }
  pid_t xvfb = -1;
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    std::string own;
    xvfb = start_xvfb(own);
    if (xvfb < 0) {
      std::fprintf(stderr, "idle_bench: cannot start Xvfb\n");
      return 1;
    }
    setenv("DISPLAY", own.c_str(), 1);
    std::fprintf(stderr, "own Xvfb on %s, 1920x1080\n", own.c_str());
  }
  int result = 0;
  // One measurement in a fresh process.
  auto run_child = [&](bool small_window, const char* sound_flag) {
    const pid_t pid = fork();
    if (pid == 0) {
      // The game's console lines are not part of the figures.
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      const std::string text(seconds_text);
      execl("/proc/self/exe", argv[0], CHILD_FLAG, text.c_str(), small_window ? SMALL_WINDOW_FLAG : "", sound_flag,
            static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    if (pid <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) result = 1;
  };
  if (compare_sound) {
    for (int round = 1; round <= rounds; ++round) {
      for (const char* flag : {SILENT_FLAG, SOUND_FLAG}) {
        std::fprintf(stderr, "\nround %d, %s:\n", round, flag + 2);
        run_child(false, flag);
      }
    }
  } else {
    for (const bool small_window : {false, true}) {
      if (small_window) std::fprintf(stderr, "\nin the window of a 1366 x 768 screen:\n");
      run_child(small_window, "");
    }
  }
  if (xvfb > 0) {
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
  }
  return result;
}
