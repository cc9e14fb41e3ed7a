// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef ORDEREDDRAWING_H
#define ORDEREDDRAWING_H

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// Draws the items 0 .. count - 1 of a series (pages, or runs of pages) on several threads and
// hands them out in order. Each thread takes the next item no other thread has taken, but none
// more than `ahead` items past the last one handed out, so that the drawn items waiting in
// memory stay few however long the series is. The drawing function gets the thread's number
// (from 0) with the item's, so that each thread can keep its own engine from item to item.
template<typename Result>
class OrderedDrawing
{
public:
    using Draw = std::function<Result(int thread, int index)>;

    OrderedDrawing() = default;
    OrderedDrawing(const OrderedDrawing &) = delete;
    OrderedDrawing &operator=(const OrderedDrawing &) = delete;
    ~OrderedDrawing() { stop(); }

    // Stops any series still running, then starts threads drawing a series of count items.
    void start(int count, int threads, int ahead, Draw draw)
    {
        stop();
        drawItem = std::move(draw);
        itemCount = count;
        window = std::max(ahead, 1);
        nextItem = 0;
        handedOut = 0;
        stopping = false;
        for (int i = 0; i < threads; ++i)
            workers.emplace_back(&OrderedDrawing::run, this, i);
    }

    bool running() const { return !workers.empty(); }

    // Waits for the next item in order and hands it out; a default Result when the series is
    // stopped or every item was handed out.
    Result take()
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (workers.empty() || handedOut >= itemCount)
            return Result();
        const int index = handedOut;
        changed.wait(lock, [this, index] { return drawn.count(index) > 0; });
        const auto item = drawn.find(index);
        Result result = std::move(item->second);
        drawn.erase(item);
        ++handedOut;
        lock.unlock();
        changed.notify_all();
        return result;
    }

    // Lets each thread finish its item, then drops what was not handed out.
    void stop()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        for (std::thread &worker : workers)
            worker.join();
        workers.clear();
        drawn.clear();
    }

private:
    void run(int thread)
    {
        for (;;) {
            int index = 0;
            {
                std::unique_lock<std::mutex> lock(mutex);
                changed.wait(lock, [this] {
                    return stopping || nextItem >= itemCount || nextItem < handedOut + window;
                });
                if (stopping || nextItem >= itemCount)
                    return;
                index = nextItem++;
            }
            Result result = drawItem(thread, index);
            {
                const std::lock_guard<std::mutex> lock(mutex);
                drawn.emplace(index, std::move(result));
            }
            changed.notify_all();
        }
    }

    Draw drawItem;
    std::vector<std::thread> workers;

    // Shared with the threads, under mutex.
    std::mutex mutex;
    std::condition_variable changed;
    int itemCount = 0;
    int window = 1;
    int nextItem = 0; // the next item a thread takes
    int handedOut = 0; // the items handed out by take()
    bool stopping = false;
    std::map<int, Result> drawn; // drawn items not yet handed out
};

#endif // ORDEREDDRAWING_H
