#pragma once

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace vorlan {

// Runs calls from a worker thread on the thread this object lives in (the user-interface
// thread) and lets the worker wait for them, so that a worker can show a message box without
// touching a widget itself. Everything the two threads share is guarded by a standard mutex;
// the event queue only carries the wake-up.
class GuiThreadRelay : public QObject {
    Q_OBJECT

  public:
    explicit GuiThreadRelay(QObject* parent = nullptr);
    ~GuiThreadRelay() override;

    // Runs `call` on this object's thread and returns once it has run; on that thread itself
    // it runs at once. After Close, calls from other threads return without running.
    void Run(const std::function<void()>& call);
    // Queues `call` to run on this object's thread, in order with the calls of Run, and returns
    // at once. After Close it is dropped.
    void Post(std::function<void()> call);

    // Releases every waiting thread without running its call; later calls are dropped. The
    // owner calls it before it waits for its worker, so that the worker cannot wait forever.
    void Close();

  private Q_SLOTS:
    void Serve();

  private:
    struct Pending {
        const std::function<void()>* call;
        bool done = false;
        // A posted call, owned by the queue; nobody waits for it.
        std::function<void()> posted;
    };

    std::mutex m_mutex;
    std::condition_variable m_served;
    std::deque<Pending*> m_pending;
    std::deque<std::unique_ptr<Pending>> m_posted;
    bool m_closed = false;
};

}  // namespace vorlan
