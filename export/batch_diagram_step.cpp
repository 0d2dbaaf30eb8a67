#include "export/batch_diagram_step.h"

#include "diagram/diagram_renderer.h"
#include "diagram/offscreen_diagram.h"
#include "platform/display.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace zv {

namespace {

// The pictures of a known list of names, drawn on helper threads a bounded number ahead of the one
// taken: memory stays the same however long the list is. Each thread has its own picture (made on
// the calling thread, which has the application's palette); the names are taken in the list's order.
class PicturesAhead {
  public:
    PicturesAhead(std::vector<std::string> names, int bitsPerPixel, int threads)
        : mNames(std::move(names)), mBitsPerPixel(bitsPerPixel), mSlots(static_cast<std::size_t>(2 * threads))
    {
        for (int i = 0; i < threads; ++i)
            mDiagrams.push_back(std::make_unique<OffscreenDiagram>());
        for (auto &diagram : mDiagrams)
            mThreads.emplace_back([this, d = diagram.get()] { draw(*d); });
    }
    ~PicturesAhead()
    {
        {
            const std::lock_guard<std::mutex> hold(mLock);
            mStopping = true;
        }
        mRoom.notify_all();
        for (std::thread &thread : mThreads)
            thread.join();
    }
    PicturesAhead(const PicturesAhead &) = delete;
    PicturesAhead &operator=(const PicturesAhead &) = delete;

    int bitsPerPixel() const { return mBitsPerPixel; }
    // Whether fullName is the next name of the list.
    bool isNext(const std::string &fullName) const
    {
        return mTaken < mNames.size() && mNames[mTaken] == fullName;
    }
    // Takes the next name away from the threads when none of them has begun it (they are behind,
    // as on a busy machine): the caller draws it at once instead of waiting.
    bool takeNextUnbegun()
    {
        {
            const std::lock_guard<std::mutex> hold(mLock);
            if (mNextToDraw != mTaken || mTaken >= mNames.size()) return false;
            handBack();
            ++mNextToDraw;
            ++mTaken;
        }
        mRoom.notify_one();
        return true;
    }
    // The file of the next name's picture (empty for a name without a letter).
    QByteArray takeNext()
    {
        std::unique_lock<std::mutex> hold(mLock);
        handBack();
        Slot &slot = mSlots[mTaken % mSlots.size()];
        mDrawn.wait(hold, [&slot] { return slot.ready; });
        QByteArray file = std::move(slot.file);
        slot = {};
        ++mTaken;
        mHandedOut = file;
        hold.unlock();
        mRoom.notify_one();
        return file;
    }

  private:
    struct Slot {
        QByteArray file;
        bool ready = false;
    };

    // The file handed out last has been written by now: its memory serves a later picture.
    void handBack()
    {
        if (!mHandedOut.isNull()) mSpare.push_back(std::move(mHandedOut));
        mHandedOut = QByteArray();
    }

    void draw(OffscreenDiagram &diagram)
    {
        std::unique_lock<std::mutex> hold(mLock);
        for (;;) {
            mRoom.wait(hold, [this] {
                return mStopping || mNextToDraw >= mNames.size() || mNextToDraw < mTaken + mSlots.size();
            });
            if (mStopping || mNextToDraw >= mNames.size()) return;
            const std::size_t index = mNextToDraw++;
            QByteArray file;
            if (!mSpare.empty()) {
                file = std::move(mSpare.back());
                mSpare.pop_back();
            }
            hold.unlock();
            const DiagramStats counted = countDiagramLetters(mNames[index]);
            if (counted.total > 0)
                diagram.fileBytesInto(file, counted, DiagramMode::Full, mBitsPerPixel);
            else
                file = QByteArray();
            hold.lock();
            Slot &slot = mSlots[index % mSlots.size()];
            slot.file = std::move(file);
            slot.ready = true;
            // Only the taking thread waits for a picture; the next one it wants may be this one.
            mDrawn.notify_one();
            // Room for the next name may have come while this one was drawn.
            if (mNextToDraw < mTaken + mSlots.size()) mRoom.notify_one();
        }
    }

    const std::vector<std::string> mNames;
    const int mBitsPerPixel;
    std::mutex mLock;
    std::condition_variable mDrawn; // a picture is ready
    std::condition_variable mRoom;  // a picture was taken, or the end
    std::vector<Slot> mSlots;
    std::size_t mNextToDraw = 0;    // guarded by mLock
    std::size_t mTaken = 0;         // guarded by mLock; read unlocked only by the taking thread
    QByteArray mHandedOut;          // the file last taken, shared with its page until the next take
    std::vector<QByteArray> mSpare; // files already written, whose memory is drawn into again
    bool mStopping = false;
    std::vector<std::unique_ptr<OffscreenDiagram>> mDiagrams;
    std::vector<std::thread> mThreads; // joined before the rest goes
};

} // namespace

DiagramStep batchDiagramStep()
{
    // One picture for the whole batch, drawn without a window; made at the first name that needs it.
    auto diagram = std::make_shared<std::optional<OffscreenDiagram>>();
    return [diagram](const std::string &fullName, const std::string &) {
        const DiagramStats counted = countDiagramLetters(fullName);
        if (counted.total == 0) {
            std::fprintf(stderr, "%s\n", EmptyDiagramText);
            return DiagramPicture(counted, false);
        }
        const int bitsPerPixel = displayBitsPerPixel();
        if (bitsPerPixel <= 8) std::fprintf(stderr, "%s\n", LowColourDisplayText);
        if (!*diagram) diagram->emplace();
        // The picture's bytes go beside the page, which writes them and reports what fails: a batch
        // does not pass each one through the data folder, where every person would replace the last
        // one's file.
        return DiagramPicture(counted, (*diagram)->fileBytes(counted, DiagramMode::Full, bitsPerPixel));
    };
}

DiagramStep batchDiagramStep(std::vector<std::string> fullNames)
{
    DiagramStep drawnHere = batchDiagramStep();
    const int bitsPerPixel = displayBitsPerPixel();
    // A few threads keep ahead of the writing; the pictures of a low-colour display are no drawing.
    const int threads = std::min(4, QThread::idealThreadCount() - 1);
    if (fullNames.size() < 2 || threads < 1 ||
        (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32))
        return drawnHere;
    auto ahead = std::make_shared<PicturesAhead>(std::move(fullNames), bitsPerPixel, threads);
    return [ahead, drawnHere](const std::string &fullName, const std::string &birthDateText) {
        if (!ahead->isNext(fullName) || displayBitsPerPixel() != ahead->bitsPerPixel())
            return drawnHere(fullName, birthDateText);
        if (ahead->takeNextUnbegun()) return drawnHere(fullName, birthDateText);
        QByteArray file = ahead->takeNext();
        const DiagramStats counted = countDiagramLetters(fullName);
        if (counted.total == 0) {
            std::fprintf(stderr, "%s\n", EmptyDiagramText);
            return DiagramPicture(counted, false);
        }
        return DiagramPicture(counted, std::move(file));
    };
}

} // namespace zv
