#include "datakey/key_write_run.h"

#include "datakey/i2c_memory.h"
#include "datakey/text_format.h"

namespace vorlan {

KeyWriteRun::KeyWriteRun(TransferSequence& sequence, AdapterLibrary& library, TransferView& view,
                         KeyRunView& runView, const CVermischtes& texts,
                         const TransferSettings& settings, WriteLogSettings log,
                         std::chrono::milliseconds poll)
    : m_sequence(sequence),
      m_library(library),
      m_view(view),
      m_runView(runView),
      m_texts(texts),
      m_settings(settings),
      m_log(std::move(log)),
      m_poll(poll) {
    m_sequence.SetFinishedListener([this] { WriteEnded(); });
}

KeyWriteRun::~KeyWriteRun() {
    StopWaiting();
    m_sequence.SetFinishedListener({});
}

std::string KeyWriteRun::Text(const char* key) const {
    return m_texts.GetString("SERIE", key);
}

std::string KeyWriteRun::CountText() const {
    return FormatText(Text("2").c_str(), m_verified);
}

void KeyWriteRun::Log() {
    if (m_log.path.empty())
        return;
    const bool verified = m_sequence.Outcome().Succeeded();
    const WriteLogEntry entry{
        WriteLogTime(),
        m_log.file,
        m_log.clock,
        m_keyNumber,
        verified ? m_texts.GetString("PROTOKOLL", "2") : m_sequence.OutcomeMessage(),
        ImageChecksum(m_sequence.Image())};
    std::string error;
    if (!AppendWriteLog(m_log.path, m_log.header, entry, &error)) {
        m_view.ShowMessage(m_texts.GetString("PROTOKOLL", "3") + "\n" + m_log.path + "\n" + error,
                           MessageIcon::Warning);
    }
}

void KeyWriteRun::WriteEnded() {
    if (m_settings.mode != TransferMode::Write)
        return;
    Log();
    if (m_sequence.Outcome().Succeeded()) {
        ++m_verified;
        if (!m_image)
            m_image = m_sequence.Image();
        if (m_keyNumber > 1)
            m_view.SetStatusLine(CountText());
        m_runView.OfferNextKey(true);
        return;
    }
    if (m_keyNumber == 1 && !m_image) {
        // A single write that failed: the start button tries again, as ever.
        return;
    }
    m_failed.push_back(m_keyNumber);
    m_view.SetStatusLine(CountText());
    m_runView.OfferNextKey(true);
    if (m_view.AskYesNo(FormatText(Text("4").c_str(), m_keyNumber), MessageIcon::Warning))
        StartNextKey();
}

bool KeyWriteRun::StartNextKey() {
    if (!m_image || m_sequence.Busy() || Waiting())
        return false;
    if (m_worker.joinable())
        m_worker.join();
    m_stop.store(false);
    m_waiting.store(true);
    m_runView.OfferNextKey(false);
    m_view.SetStatusLine(FormatText(Text("3").c_str(), m_keyNumber + 1));
    m_worker = std::thread(&KeyWriteRun::Wait, this);
    return true;
}

void KeyWriteRun::StopWaiting() {
    {
        std::lock_guard lock(m_mutex);
        m_stop.store(true);
    }
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
    if (m_waiting.exchange(false))
        m_runView.OfferNextKey(true);
}

bool KeyWriteRun::KeyAnswers() {
    CI2c i2c(m_library, m_view);
    const std::uint8_t chipSelect = m_settings.adapterVariante ? kSecondAdapterChipSelect : 0;
    i2c.SetAdapterVariante(m_settings.adapterVariante);
    i2c.SetAckTimeout(kTransferAckTimeoutMs);
    i2c.SetChipSelect(chipSelect);
    i2c.SetClockDivisor(kTransferClockDivisor);
    if (m_settings.adapterVariante)
        return i2c.Probe(chipSelect) == FT_OK;
    std::string name;
    if (i2c.Open(m_sequence.DeviceIndex(), name) != FT_OK)
        return false;
    const bool answers = i2c.Probe(chipSelect) == FT_OK;
    i2c.Close();
    return answers;
}

void KeyWriteRun::Wait() {
    bool takenOut = false;
    std::unique_lock lock(m_mutex);
    while (!m_stop.load()) {
        lock.unlock();
        const bool answers = KeyAnswers();
        lock.lock();
        if (m_stop.load())
            break;
        if (!answers && !takenOut) {
            takenOut = true;
            m_view.PostToViewThread([this] { m_view.SetLamps(kLampsOff); });
        } else if (answers && takenOut) {
            lock.unlock();
            m_view.RunOnViewThread([this] { WriteNextKey(); });
            return;
        }
        m_wake.wait_for(lock, m_poll, [this] { return m_stop.load(); });
    }
}

// On the dialog's thread, once another key answers.
void KeyWriteRun::WriteNextKey() {
    m_waiting.store(false);
    if (m_stop.load())
        return;
    ++m_keyNumber;
    if (!m_sequence.StartWrite(*m_image))
        m_runView.OfferNextKey(true);
}

}  // namespace vorlan
