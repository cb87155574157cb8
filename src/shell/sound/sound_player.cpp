#include "shell/sound/sound_player.hpp"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <variant>
#include <vector>

#include <SDL.h>

#include "core/base/console.hpp"
#include "shell/sound/audio_device.hpp"
#include "shell/sound/audio_gate.hpp"

namespace wayfarrow::ui {

namespace {

// How often the sound thread tops the tune's ring up (it holds about 1.5 s).
constexpr std::chrono::milliseconds REFILL_INTERVAL{50};

enum class SoundState { OPENING, PLAYING, ENDED };

// "travel_day.wav (missing)", or "travel_day.wav (missing) and 3 more".
std::string problem_summary(const std::vector<SoundFileProblem>& problems) {
  std::string text = problems.front().file + " (" + problems.front().reason + ")";
  if (problems.size() > 1) text += " and " + std::to_string(problems.size() - 1) + " more";
  return text;
}

}  // namespace

struct SoundPlayer::Shared {
  explicit Shared(SoundOptions o) : options(std::move(o)) {}

  const SoundOptions options;
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;  // guarded by mutex
  bool finished = false;  // guarded by mutex
  std::atomic<SoundState> state{SoundState::OPENING};

  MixerControls controls;
  MixerCounts counts;
  CueRing cues;
  TuneRing tune_ring;
  // Written by the sound thread before the device starts, read-only after.
  CueBank bank;
  std::optional<SoundMixer> mixer;

  bool stop_asked() {
    const std::lock_guard lock(mutex);
    return stopping;
  }
};

SoundPlayer::SoundPlayer(SoundOptions options) : shared_(std::make_shared<Shared>(std::move(options))) {
  try {
    thread_ = std::thread([shared = shared_] { run(shared); });
  } catch (const std::system_error& error) {
    shared_->state = SoundState::ENDED;
    base::console_line(std::string("Sound: off (no thread for it: ") + error.what() + ")");
  }
}

SoundPlayer::~SoundPlayer() { stop(); }

namespace {

void mix_callback(void* userdata, Uint8* stream, int length) {
  static_cast<SoundMixer*>(userdata)->mix(reinterpret_cast<std::int16_t*>(stream),
                                          static_cast<std::size_t>(length) / 2);
}

}  // namespace

void SoundPlayer::run(const std::shared_ptr<Shared>& shared) {
  Shared& s = *shared;
  auto end = [&s] {
    // SDL keeps its error text per thread; a thread SDL did not start frees it here.
    SDL_TLSCleanup();
    s.state = SoundState::ENDED;
    const std::lock_guard lock(s.mutex);
    s.finished = true;
    s.wake.notify_all();
  };

  s.bank = read_cue_bank(s.options.folder);
  std::vector<SoundFileProblem> problems = s.bank.problems;
  std::unique_ptr<TuneStream> tune;
  auto opened = TuneStream::open(s.options.folder / sound::TRAIL_TUNE_FILE);
  if (auto* stream = std::get_if<std::unique_ptr<TuneStream>>(&opened)) {
    tune = std::move(*stream);
  } else {
    problems.push_back({std::string(sound::TRAIL_TUNE_FILE), std::get<std::string>(opened)});
  }
  if (s.bank.usable() == 0 && !tune) {
    base::console_line("Sound: off (no usable sound files in " + s.options.folder.string() + ")");
    return end();
  }
  if (tune) tune->fill(s.tune_ring);
  s.mixer.emplace(s.bank, s.tune_ring, s.cues, s.controls, s.counts);

  if (s.stop_asked() || !enter_sdl_audio()) return end();
  if (s.options.before_open) s.options.before_open();
  AudioDevice::Request request;
  request.callback = mix_callback;
  request.userdata = &*s.mixer;
  request.device_name = s.options.device_name;
  request.allow_dummy_driver = s.options.play_on_dummy_driver;
  auto device = AudioDevice::open(request);
  leave_sdl_audio();
  if (const std::string* reason = std::get_if<std::string>(&device)) {
    base::console_line("Sound: off (" + *reason + ")");
    return end();
  }
  std::unique_ptr<AudioDevice> playing = std::move(std::get<std::unique_ptr<AudioDevice>>(device));
  if (!enter_sdl_audio()) {
    playing->abandon();  // SDL is shutting down and takes the device with it
    return end();
  }
  playing->start();
  leave_sdl_audio();
  if (!problems.empty()) base::console_line("Sound: on without " + problem_summary(problems));
  s.state = SoundState::PLAYING;

  bool tune_failed = false;
  {
    std::unique_lock lock(s.mutex);
    while (!s.stopping) {
      lock.unlock();
      if (tune && !tune_failed && !tune->fill(s.tune_ring)) {
        tune_failed = true;
        base::console_line("Sound: the trail tune stopped (" + std::string(sound::TRAIL_TUNE_FILE) +
                           " cannot be read)");
      }
      lock.lock();
      s.wake.wait_for(lock, REFILL_INTERVAL, [&s] { return s.stopping; });
    }
  }
  s.state = SoundState::ENDED;
  if (enter_sdl_audio()) {
    playing.reset();
    leave_sdl_audio();
  } else {
    playing->abandon();  // SDL is shutting down and takes the device with it
  }
  end();
}

namespace {

// The shared states of sound threads left behind at a stop. Such a thread may still
// open a device, or leave one to SDL_Quit, whose callback reads the mixer in that state
// until SDL has closed it; so the state is never freed. The process is ending: the list
// stays reachable on purpose and is never destroyed.
template <typename State>
void keep_for_the_rest_of_the_process(std::shared_ptr<State> state) {
  static std::mutex mutex;
  static auto* const kept = new std::vector<std::shared_ptr<State>>();
  const std::lock_guard lock(mutex);
  kept->push_back(std::move(state));
}

}  // namespace

void SoundPlayer::play(sound::SoundCue cue) {
  if (shared_->state.load(std::memory_order_acquire) != SoundState::PLAYING) return;
  // A full ring (eight cues' worth of frames unplayed) drops the cue.
  shared_->cues.push(static_cast<std::uint8_t>(cue));
}

void SoundPlayer::set_level(bool muted, int volume) {
  shared_->controls.muted.store(muted, std::memory_order_relaxed);
  shared_->controls.volume.store(volume, std::memory_order_relaxed);
}

void SoundPlayer::set_tune_percent(int percent) {
  shared_->controls.tune_percent.store(percent, std::memory_order_relaxed);
}

bool SoundPlayer::playing() const { return shared_->state.load() == SoundState::PLAYING; }

bool SoundPlayer::ended() const {
  const std::lock_guard lock(shared_->mutex);
  return shared_->finished;
}

const MixerCounts& SoundPlayer::counts() const { return shared_->counts; }

bool SoundPlayer::stop(std::chrono::milliseconds grace) {
  if (!thread_.joinable()) return true;
  std::unique_lock lock(shared_->mutex);
  shared_->stopping = true;
  shared_->wake.notify_all();
  const bool finished = shared_->wake.wait_for(lock, grace, [this] { return shared_->finished; });
  lock.unlock();
  if (finished) {
    thread_.join();
  } else {
    thread_.detach();
    keep_for_the_rest_of_the_process(shared_);
  }
  return finished;
}

}  // namespace wayfarrow::ui
