/*
 * Answers for the key storage, push and attribution from values that the test sets, and notes the
 * calls made. Answers with a callback are queued on the caller's context: they need a running
 * event loop, and lapse if that context is destroyed. Their values are fixed at the time of the
 * request, so a later change affects only later ones.
 */
#include "support/FakeProviders.h"

using namespace Qt::StringLiterals;

namespace pavilo::test {

void FakeKeyStorage::readKey(QObject* context, std::function<void(Status, const QByteArray&)> done)
{
    ++reads;
    // The read is counted, but the callback never runs.
    if (mode == Mode::Silent)
        return;
    // An unavailable storage hides even a key that is set; otherwise an empty key counts as
    // missing.
    const Status status = mode == Mode::Unavailable ? Status::Unavailable
                          : key.isEmpty()           ? Status::Missing
                                                    : Status::Found;
    const QByteArray answer = status == Status::Found ? key : QByteArray();
    QMetaObject::invokeMethod(context, std::bind_front(std::move(done), status, answer), Qt::QueuedConnection);
}

void FakeKeyStorage::writeKey(const QByteArray& newKey, QObject* context, std::function<void(bool)> done)
{
    if (mode == Mode::Silent)
        return;
    // An unavailable storage answers false and keeps the old key.
    const bool stored = mode == Mode::Working;
    if (stored)
        key = newKey;
    QMetaObject::invokeMethod(context, std::bind_front(std::move(done), stored), Qt::QueuedConnection);
}

bool FakePush::initialize()
{
    // Noted even when the result is a failure, so a test can tell a failed call from none.
    calls.append(u"initialize"_s);
    return initializes;
}

void FakePush::checkAvailability(QObject* context, std::function<void(Availability)> done)
{
    calls.append(u"checkAvailability"_s);
    QMetaObject::invokeMethod(context, std::bind_front(std::move(done), availability), Qt::QueuedConnection);
}

void FakePush::startMessaging()
{
    calls.append(u"startMessaging"_s);
}

void FakePush::deleteInstanceId()
{
    calls.append(u"deleteInstanceId"_s);
}

void FakeAttribution::startApplication()
{
    calls.append(u"startApplication"_s);
}

void FakeAttribution::startSession()
{
    calls.append(u"startSession"_s);
}

void FakeAttribution::endSession()
{
    calls.append(u"endSession"_s);
}

void FakeAttribution::retention(const QString& name)
{
    // Shares one list with the session calls, so their order can be checked as well.
    calls.append(u"retention "_s + name);
}

} // namespace pavilo::test
