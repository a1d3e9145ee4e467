#pragma once

#include <QString>
#include <QTemporaryDir>

// A program folder of the test's own: sets CANTICORAMA_HOME (and a private
// XDG_RUNTIME_DIR) for the life of the object, seeded from the built resources
// unless asked not to.
class TestHome {
public:
    explicit TestHome(bool seed = true);
    ~TestHome();
    QString Path() const { return m_dir.path(); }
    QString File(const QString& relative) const { return m_dir.path() + '/' + relative; }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
};
