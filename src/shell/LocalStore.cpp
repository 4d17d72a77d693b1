#include "shell/LocalStore.h"

#include "platform/Clock.h"
#include "shell/Sealing.h"
#include "shell/SealingKey.h"

#include <QDir>
#include <QJsonDocument>
#include <QPointer>
#include <QSaveFile>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo {

namespace {

constexpr auto keyDeadline = 3s;
constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

QJsonValue textOrNone(const QString& text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

} // namespace

LocalStore::LocalStore(const QString& profileDir, KeyStorage& keyStorage, Clock& clock)
    : m_path(QDir(profileDir).absoluteFilePath(u"pavilo-loginData.json"_s))
    , m_clock(clock)
    , m_key(std::make_unique<SealingKey>(keyStorage))
{
    if (!QFileInfo::exists(profileDir) && QDir().mkpath(profileDir))
        QFile::setPermissions(profileDir, ownerOnly | QFile::ExeOwner);
    load();
}

LocalStore::~LocalStore() = default;

void LocalStore::readPw(QObject* context, std::function<void(const std::optional<QString>&)> done)
{
    if (!hasPw() && !m_key->isPending()) {
        QMetaObject::invokeMethod(context, std::bind_front(std::move(done), QString()), Qt::QueuedConnection);
        return;
    }

    // The key storage and the deadline race; the first to answer takes the callback.
    auto answer = [pending =
                       std::make_shared<decltype(done)>(std::move(done))](const std::optional<QString>& password) {
        if (const auto callback = std::exchange(*pending, nullptr))
            callback(password);
    };
    const Clock::Id deadline =
        m_clock.schedule(keyDeadline, context, std::bind_front(answer, std::nullopt), Clock::Purpose::Deadline);
    m_key->fetch(SealingKey::IfMissing::Fail, context, [this, answer, deadline](const std::optional<QByteArray>& key) {
        m_clock.cancel(deadline);
        answer(key ? std::optional(unseal(text(u"pw"), *key)) : std::nullopt);
    });
}

void LocalStore::setPw(const QString& password, IfUnsealed ifUnsealed, QObject* context, std::function<void(bool)> done)
{
    const int change = ++m_passwordChanges;
    const bool keepOld = ifUnsealed == IfUnsealed::KeepOld && !password.isEmpty() && hasPw();
    if (!keepOld)
        set(u"pw", {});
    if (password.isEmpty())
        return;
    m_key->fetch(SealingKey::IfMissing::Create, m_key.get(),
                 [this, password, change, keepOld, context = QPointer(context),
                  done = std::move(done)](const std::optional<QByteArray>& key) {
                     if (change != m_passwordChanges)
                         return;
                     const QString sealed = seal(password, key.value_or(QByteArray()));
                     if (!sealed.isEmpty())
                         set(u"pw", sealed);
                     if (done && context)
                         done(!sealed.isEmpty() || keepOld);
                 });
}

// clang-format off
bool LocalStore::hasPw() const { return !text(u"pw").isEmpty(); }
std::optional<bool> LocalStore::autoLogin() const { return flag(u"autoLogin"); }
void LocalStore::setAutoLogin(bool on) { set(u"autoLogin", on); }
std::optional<bool> LocalStore::saveId() const { return flag(u"saveId"); }
void LocalStore::setSaveId(bool on) { set(u"saveId", on); }
QString LocalStore::id() const { return text(u"id"); }
void LocalStore::setId(const QString& id) { set(u"id", textOrNone(id)); }
bool LocalStore::auto3g4g() const { return flag(u"auto3g4g").value_or(true); }
void LocalStore::setAuto3g4g(bool on) { set(u"auto3g4g", on); }
bool LocalStore::autoRotation() const { return flag(u"autoRotation").value_or(true); }
void LocalStore::setAutoRotation(bool on) { set(u"autoRotation", on); }
bool LocalStore::autoPush() const { return flag(u"autoPush").value_or(true); }
void LocalStore::setAutoPush(bool on) { set(u"autoPush", on); }
bool LocalStore::permissionOn() const { return flag(u"permissionOn").value_or(false); }
void LocalStore::setPermissionOn(bool accepted) { set(u"permissionOn", accepted); }
QString LocalStore::quality() const { return m_values.value(u"quality").toString(u"16_9_SD"_s); }
QString LocalStore::join() const { return text(u"join"); }
QString LocalStore::limitDate() const { return text(u"limitDate"); }
// clang-format on

void LocalStore::setPartnerLink(const QString& join, const QString& limitDate)
{
    m_values.insert(u"join", textOrNone(join));
    m_values.insert(u"limitDate", textOrNone(limitDate));
    save();
}

std::optional<bool> LocalStore::flag(QStringView key) const
{
    const QJsonValue value = m_values.value(key);
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

QString LocalStore::text(QStringView key) const
{
    return m_values.value(key).toString();
}

void LocalStore::set(QStringView key, const QJsonValue& value)
{
    if (m_values.value(key) == value)
        return;
    m_values.insert(key, value);
    save();
}

void LocalStore::load()
{
    QFile file(m_path);
    if (!file.exists())
        return;

    const QJsonDocument document = QJsonDocument::fromJson(file.open(QFile::ReadOnly) ? file.readAll() : QByteArray());
    if (document.isObject()) {
        m_values = document.object();
        return;
    }
    const QString aside = m_path + u".damaged"_s;
    QFile::remove(aside);
    file.rename(aside);
}

void LocalStore::save() const
{
    QSaveFile file(m_path);
    const bool saved = file.open(QFile::WriteOnly) && file.setPermissions(ownerOnly)
                       && file.write(QJsonDocument(m_values).toJson()) >= 0 && file.commit();
    if (!saved)
        qWarning("Cannot write %s: %s", qUtf8Printable(m_path), qUtf8Printable(file.errorString()));
}

} // namespace pavilo
