/*
 * Creates sheets whose size is known at once and whose pixels come later, from a painter, a
 * recorded draw list or a stencil written piece by piece. For a file, only the header is read at
 * first, and the sheet keeps a painter that decodes the rest. Preloading hands the painter to a
 * small pool of threads and leaves in _preloaded a function that delivers the result, whether the
 * pool or the caller ends up doing the work.
 */
#include "platform/scene/render/Sheet.h"

#include "platform/runtime/Runtime.h"
#include "platform/scene/render/DrawList.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace ostrevan {

namespace {

// White with no alpha, so that write only has to put the coverage into the top byte: 0x80 gives
// 0x80FFFFFF.
constexpr std::uint32_t CLEAR_WHITE = 0x00FFFFFF;
constexpr std::uint32_t MAX_SIDE = 16384;

/// Decodes the pictures asked for ahead of time, in the order asked, on a couple of threads that it keeps. A thread for
/// each would take memory from the system all at once, and the frame loop would stall on the system's lock of it.
class Decoder {
public:
    static constexpr int THREADS = 2;

    static Decoder& instance() {
        static Decoder decoder;
        return decoder;
    }

    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() {
        {
            // Set under the lock so that a thread between its test and its sleep cannot miss the
            // wake-up. Jobs still queued are dropped, while a running one is finished before join
            // returns.
            const std::lock_guard lock(_mutex);
            _isStopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads)
            thread.join();
    }

    void post(std::function<void()> job) {
        {
            const std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _wake.notify_one();
    }

private:
    Decoder() {
        for (int index = 0; index < THREADS; ++index)
            _threads.emplace_back([this] { run(); });
    }

    void run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _isStopping || !_jobs.empty(); });
                if (_isStopping) return;
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            // Runs outside the lock, so that the other thread can fetch a job and post need not
            // wait for a decoding.
            job();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _isStopping = false;
    std::vector<std::thread> _threads;  // last, so that they start when the rest is ready
};

/// One picture waiting to be decoded, by the decoder or, if the first draw comes before the decoder has reached it,
/// by the draw itself rather than wait its turn.
struct PendingDecode {
    explicit PendingDecode(Sheet::Painter toRun) : painter(std::move(toRun)) {}

    void runUnlessTaken() {
        if (isTaken.exchange(true)) return;
        try {
            promise.set_value(painter());
        } catch (...) {
            // An exception that left a thread's function would end the program; stored here, it is
            // rethrown by result.get() to whoever wants the picture.
            promise.set_exception(std::current_exception());
        }
    }

    Sheet::Painter painter;
    std::atomic<bool> isTaken = false;
    std::promise<Bitmap> promise;
    std::future<Bitmap> result = promise.get_future();
};

// Weak pointers let a sheet go with its last holder. The scale is part of the key, as the same
// file at two scales makes two sheets.
struct SheetFiles {
    std::map<std::pair<std::string, double>, std::weak_ptr<Sheet>> byPathAndScale;
};

/// A PNG file gives its size right after its signature, so a sheet can be measured without being decoded.
std::optional<PixelRect> readPngSize(const std::string& path) {
    constexpr std::size_t WIDTH_AT = 16, HEIGHT_AT = 20;
    std::array<char, 24> header{};
    if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size())) return std::nullopt;
    if (std::string_view(header.data(), 4) != "\x89PNG") return std::nullopt;
    const auto side = [&](std::size_t at) {
        std::uint32_t value = 0;
        // The highest byte comes first: 00 00 02 80 gives 2 * 256 + 128 = 640. Without the cast to
        // unsigned, a char of 0x80 could be negative and fill the upper bits.
        for (std::size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<std::uint8_t>(header[i]);
        return value <= MAX_SIDE ? static_cast<int>(value) : 0;
    };
    const PixelRect size{0, 0, side(WIDTH_AT), side(HEIGHT_AT)};
    return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

// The smallest rectangle around both, gaps included: x from 0 to 10 and from 20 to 25 gives 0 to
// 25.
PixelRect united(PixelRect a, PixelRect b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

}  // namespace

SheetPtr Sheet::fromFile(const std::string& path, double scale) {
    std::weak_ptr<Sheet>& shared = singleton<SheetFiles>().byPathAndScale[{path, scale}];
    if (SheetPtr sheet = shared.lock()) return sheet;
    const std::optional<PixelRect> size = readPngSize(path);
    if (!size) return nullptr;
    SheetPtr sheet =
        painted(size->width, size->height, scale, [path] { return Bitmap::load(path).value_or(Bitmap()); });
    shared = sheet;
    return sheet;
}

SheetPtr Sheet::painted(int width, int height, double scale, Painter painter) {
    auto sheet = std::make_shared<Sheet>(width, height, scale);
    sheet->_painter = std::move(painter);
    return sheet;
}

SheetPtr Sheet::recorded(std::shared_ptr<const DrawList> recording, Filter filter) {
    const PixelRect size = recording->pixelSize();
    auto sheet = std::make_shared<Sheet>(size.width, size.height, recording->pixelScale());
    sheet->_recording = std::move(recording);
    sheet->_filter = filter;
    return sheet;
}

SheetPtr Sheet::stencil(int width, int height, double scale) {
    auto sheet = std::make_shared<Sheet>(width, height, scale);
    sheet->_isStencil = true;
    sheet->_stencil = Bitmap(width, height, CLEAR_WHITE);
    return sheet;
}

void Sheet::preload() {
    if (_isUploaded || _preloaded || !_painter) return;
    auto pending = std::make_shared<PendingDecode>(_painter);
    Decoder::instance().post([pending] { pending->runUnlessTaken(); });
    // If the pool has not begun, the caller decodes and the queued job later finds itself taken;
    // if it has, get waits for it. A future gives its result once, so this function must not be
    // called twice.
    _preloaded = [pending] {
        pending->runUnlessTaken();
        return pending->result.get();
    };
}

void Sheet::write(PixelRect area, const std::uint8_t* coverage, int stride) {
    // A sheet that was not made by stencil has an empty _stencil, so writing any pixels to it
    // throws here.
    if (area.x < 0 || area.y < 0 || area.x + area.width > _stencil.width || area.y + area.height > _stencil.height)
        throw std::out_of_range("The area lies outside the stencil");
    if (area.width <= 0 || area.height <= 0) return;
    for (int y = 0; y < area.height; ++y, coverage += stride) {
        std::uint32_t* row = &_stencil.at(area.x, area.y + y);
        for (int x = 0; x < area.width; ++x)
            row[x] = std::uint32_t{coverage[x]} << 24 | CLEAR_WHITE;
    }
    _changed = _changed ? united(*_changed, area) : area;
}

}  // namespace ostrevan
