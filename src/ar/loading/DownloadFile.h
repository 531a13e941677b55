#pragma once

#include <QFile>

namespace orbicard {

struct HttpResponse;

/// The local file of a download. It takes in only what really continues it, and counts the bytes.
/// Every failure is a `std::runtime_error`.
class DownloadFile {
public:
    /// Opens or creates the file.
    explicit DownloadFile(const QString& path);

    /// `total` is the remote length, or -1 when it is unknown. What is stored is dropped unless it
    /// can be the start of that file.
    void expect(qint64 total);

    /// Judges the head of the answer to a request for everything from `length()` on.
    void beginAnswer(const HttpResponse& head);
    void append(QByteArrayView bytes);
    /// For when the answer has ended properly; fails unless that made the file whole.
    void finish();

    [[nodiscard]] qint64 length() const { return m_length; }
    [[nodiscard]] bool isComplete() const { return m_length == m_total; }
    /// The stored share of the remote length; 0 while that is unknown.
    [[nodiscard]] double share() const;

private:
    void restart();
    void check(bool succeeded) const;

    QFile m_file;
    qint64 m_length = 0;
    qint64 m_total = -1;
};

} // namespace orbicard
