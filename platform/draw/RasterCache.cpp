#include "platform/draw/RasterCache.hpp"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <cerrno>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/MainQueue.hpp"
#include "platform/base/Report.hpp"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'F', 'R', 'Z', 'R', 'A', 'S', 'T', '1'};
constexpr std::size_t kHeader = 8 + 4 + 4 + 4 + 4 + 8;  // magic, size asked, size made, checksum

struct Folder {
  std::mutex mutex;
  fs::path path;
  bool set = false;
  std::uintmax_t limit = RasterCache::kDefaultLimit;
  // What the folder holds, counted once and then kept up by writes (other
  // processes' writes show up at the next count).
  std::uintmax_t bytes = 0;
  bool counted = false;
};
Folder& state() {
  static Folder f;
  return f;
}

void put_u32(char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xffu);
}
void put_u64(char* p, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xffu);
}
std::uint32_t get_u32(const char* p) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  return v;
}
std::uint64_t get_u64(const char* p) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  return v;
}

}  // namespace

fs::path RasterCache::default_folder() {
  if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x && fs::path(x).is_absolute())
    return fs::path(x) / "frizzle" / "art";
  if (const char* h = std::getenv("HOME"); h && *h && fs::path(h).is_absolute())
    return fs::path(h) / ".cache" / "frizzle" / "art";
  return {};
}

fs::path RasterCache::folder() {
  Folder& f = state();
  std::lock_guard<std::mutex> lock(f.mutex);
  if (!f.set) {
    f.path = default_folder();
    f.set = true;
  }
  return f.path;
}

void RasterCache::set_folder(fs::path folder) {
  Folder& f = state();
  std::lock_guard<std::mutex> lock(f.mutex);
  f.path = std::move(folder);
  f.set = true;
  f.counted = false;
}

std::uintmax_t RasterCache::limit() {
  Folder& f = state();
  std::lock_guard<std::mutex> lock(f.mutex);
  return f.limit;
}

void RasterCache::set_limit(std::uintmax_t bytes) {
  Folder& f = state();
  std::lock_guard<std::mutex> lock(f.mutex);
  f.limit = bytes;
}

namespace {

bool is_picture(const fs::path& p) { return p.extension() == ".px"; }
// A temporary file is somebody's write in progress unless it is old.
bool is_stale_temp(const fs::directory_entry& e) {
  if (e.path().filename().string().find(".px.tmp") == std::string::npos) return false;
  std::error_code ec;
  const auto t = e.last_write_time(ec);
  return !ec && fs::file_time_type::clock::now() - t > std::chrono::minutes(10);
}

struct Entry {
  fs::path path;
  fs::file_time_type time;
  std::uintmax_t size;
};

// The pictures in `dir`, oldest use first.
std::vector<Entry> pictures(const fs::path& dir, std::vector<fs::path>* staleTemps) {
  std::vector<Entry> out;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code e2;
    if (!it->is_regular_file(e2)) continue;
    if (!is_picture(it->path())) {
      if (staleTemps && is_stale_temp(*it)) staleTemps->push_back(it->path());
      continue;
    }
    const auto size = it->file_size(e2);
    if (e2) continue;
    const auto time = it->last_write_time(e2);
    if (e2) continue;
    out.push_back(Entry{it->path(), time, size});
  }
  std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
    return a.time != b.time ? a.time < b.time : a.path < b.path;
  });
  return out;
}

std::uintmax_t total(const std::vector<Entry>& entries) {
  std::uintmax_t sum = 0;
  for (const Entry& e : entries) sum += e.size;
  return sum;
}

}  // namespace

std::uintmax_t RasterCache::folder_bytes() {
  const fs::path dir = folder();
  return dir.empty() ? 0u : total(pictures(dir, nullptr));
}

std::uintmax_t RasterCache::prune(std::uintmax_t keep) {
  const fs::path dir = folder();
  if (dir.empty()) return 0;
  std::vector<fs::path> temps;
  const std::vector<Entry> entries = pictures(dir, &temps);
  std::error_code ec;
  for (const fs::path& t : temps) fs::remove(t, ec);
  std::uintmax_t left = total(entries);
  for (const Entry& e : entries) {
    if (left <= keep) break;
    if (fs::remove(e.path, ec)) left -= e.size;
  }
  return left;
}

std::uint64_t RasterCache::hash(const void* data, std::size_t size) {
  // 64-bit words mixed by multiply and rotate, then the tail byte by byte.
  const auto* p = static_cast<const unsigned char*>(data);
  std::uint64_t h = 0x9e3779b97f4a7c15ull ^ (static_cast<std::uint64_t>(size) * 0xff51afd7ed558ccdull);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + i, 8);
    h ^= w * 0x87c37b91114253d5ull;
    h = (h << 31) | (h >> 33);
    h *= 0x4cf5ad432745937full;
  }
  for (; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  h ^= h >> 33;
  return h;
}

fs::path RasterCache::file_for(std::uint64_t key, int w, int h) {
  const fs::path dir = folder();
  if (dir.empty()) return {};
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d.px", static_cast<unsigned long long>(key), w, h);
  return dir / name;
}

namespace {

// A file that is not a picture this game wrote goes, with one warning a
// run. The warning is posted to the main thread: loads run on worker threads.
void drop_entry(const fs::path& file, const char* why) {
  std::error_code ec;
  fs::remove(file, ec);
  static std::atomic<bool> warned{false};
  if (warned.exchange(true)) return;
  std::string text = "Raster cache: removed " + file.string() + " (" + why + "); it is made again";
  MainQueue::process().post([text = std::move(text)] { log_warning(text); });
}

bool read_all(int fd, char* to, std::size_t bytes) {
  while (bytes > 0) {
    const ssize_t n = ::read(fd, to, bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    to += n;
    bytes -= static_cast<std::size_t>(n);
  }
  return true;
}

bool write_all(int fd, const char* from, std::size_t bytes) {
  while (bytes > 0) {
    const ssize_t n = ::write(fd, from, bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    from += n;
    bytes -= static_cast<std::size_t>(n);
  }
  return true;
}

struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

SDL_Surface* RasterCache::load(std::uint64_t key, int w, int h) {
  const fs::path file = file_for(key, w, h);
  if (file.empty() || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
  // Nothing is believed before it is checked against the file itself: the
  // size in the header must be one the art can have and must be what the
  // file holds, before anything is allocated for it.
  const Fd in{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK)};
  if (in.fd < 0) {
    if (errno == ELOOP) drop_entry(file, "a symbolic link");
    return nullptr;
  }
  struct stat st {};
  if (::fstat(in.fd, &st) != 0) return nullptr;
  if (!S_ISREG(st.st_mode)) {
    drop_entry(file, "not a regular file");
    return nullptr;
  }
  char head[kHeader];
  const auto length = static_cast<std::uintmax_t>(st.st_size);
  if (length < kHeader || !read_all(in.fd, head, kHeader)) {
    drop_entry(file, "cut short");
    return nullptr;
  }
  if (std::memcmp(head, kMagic, 8) != 0 || get_u32(head + 8) != static_cast<std::uint32_t>(w) ||
      get_u32(head + 12) != static_cast<std::uint32_t>(h)) {
    drop_entry(file, "not a picture of this name");
    return nullptr;
  }
  // The loader may round the size it was asked for, by a pixel or so.
  const std::uint32_t mw = get_u32(head + 16), mh = get_u32(head + 20);
  const auto near = [](std::uint32_t made, int asked) {
    return made >= 1u && made <= static_cast<std::uint32_t>(kMaxSide) && made <= 2u * static_cast<std::uint32_t>(asked) + 2u;
  };
  if (!near(mw, w) || !near(mh, h)) {
    drop_entry(file, "a picture size the art cannot have");
    return nullptr;
  }
  const std::size_t bytes = static_cast<std::size_t>(mw) * static_cast<std::size_t>(mh) * 4u;
  if (length != kHeader + bytes) {
    drop_entry(file, "its length is not its picture's");
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(mw), static_cast<int>(mh), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_LockSurface(s);
  // SDL pads no 32-bit rows; the pixels are one block.
  bool ok = s->pitch == static_cast<int>(mw) * 4 && read_all(in.fd, static_cast<char*>(s->pixels), bytes);
  // They must be the ones written.
  ok = ok && hash(s->pixels, bytes) == get_u64(head + 24);
  SDL_UnlockSurface(s);
  if (!ok) {
    SDL_FreeSurface(s);
    drop_entry(file, "its pixels do not check out");
    return nullptr;
  }
  // A use: the bound keeps what was used last.
  ::futimens(in.fd, nullptr);
  return s;
}

namespace {
// The folder and any parent missing, made for this user alone (0700); the
// folder itself is narrowed to 0700 when it is ours and wider.
bool make_folder(const fs::path& dir) {
  std::error_code ec;
  fs::path made;
  for (const fs::path& part : dir) {
    made /= part;
    // A folder already there will do, whatever mkdir says of it (the
    // browser's file system answers EINVAL for the root, not EEXIST).
    struct stat there {};
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST &&
        !(::stat(made.c_str(), &there) == 0 && S_ISDIR(there.st_mode)))
      return false;
  }
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  if (st.st_uid == ::geteuid() && (st.st_mode & 077) != 0) ::chmod(dir.c_str(), 0700);
  return true;
}
}  // namespace

bool RasterCache::has(std::uint64_t key, int w, int h) {
  const fs::path file = file_for(key, w, h);
  std::error_code ec;
  return !file.empty() && fs::is_regular_file(file, ec);
}

bool RasterCache::store(std::uint64_t key, int w, int h, SDL_Surface* argb) {
  if (!argb || argb->format->format != SDL_PIXELFORMAT_ARGB8888 || argb->pitch != argb->w * 4) return false;
  const fs::path file = file_for(key, w, h);
  if (file.empty() || !make_folder(file.parent_path())) return false;
  // A new file of our own under a name nobody can guess or plant in
  // advance (mkstemp: O_CREAT | O_EXCL, mode 0600), renamed into place.
  std::string temp = file.string() + ".tmpXXXXXX";
  const Fd out{::mkostemp(temp.data(), O_CLOEXEC)};
  if (out.fd < 0) return false;
  const std::size_t bytes = static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h) * 4u;
  char head[kHeader];
  std::memcpy(head, kMagic, 8);
  put_u32(head + 8, static_cast<std::uint32_t>(w));
  put_u32(head + 12, static_cast<std::uint32_t>(h));
  put_u32(head + 16, static_cast<std::uint32_t>(argb->w));
  put_u32(head + 20, static_cast<std::uint32_t>(argb->h));
  SDL_LockSurface(argb);
  put_u64(head + 24, hash(argb->pixels, bytes));
  bool ok = write_all(out.fd, head, kHeader) && write_all(out.fd, static_cast<const char*>(argb->pixels), bytes);
  SDL_UnlockSurface(argb);
  std::error_code ec;
  if (ok) {
    fs::rename(temp, file, ec);
    ok = !ec;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  Folder& f = state();
  std::unique_lock<std::mutex> lock(f.mutex);
  if (f.limit == 0) return true;
  const std::uintmax_t bound = f.limit;
  const bool counted = f.counted;
  f.bytes += kHeader + bytes;
  if (counted && f.bytes <= bound) return true;
  // Count (the first time) or prune outside the lock: it reads the folder.
  f.counted = true;
  lock.unlock();
  std::uintmax_t now = folder_bytes();
  if (now > bound) now = prune(bound / 4 * 3);
  lock.lock();
  f.bytes = now;
  return true;
}

}  // namespace eng
