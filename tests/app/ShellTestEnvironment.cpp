/*
 * Sets up and tears down what the app tests run in. A global test environment creates one
 * QApplication before the first test and deletes it after the last. Each ShellTestBed then fills
 * fresh temporary folders, points XDG_DATA_HOME and the InstallDir setting at them, and starts the
 * program on request through CAppContext. The bed must exist before the program reads its
 * surroundings.
 */
#include "ShellTestEnvironment.h"

#include "app/CAnulexApp.h"
#include "app/CAppContext.h"
#include "model/CAnulexDoc.h"
#include "model/CRing.h"
#include "model/CStock.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

namespace {
QApplication* g_qapp = nullptr;

class ShellAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The platform must be set before QApplication is built. A value given from outside wins,
        // so the tests can also run on a real display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv for its whole life, so they are static
        // and outlast SetUp.
        static int argc = 1;
        static char name[] = "app_shell_tests";
        static char* argv[] = {name, nullptr};
        g_qapp = new QApplication(argc, argv);
    }
    void TearDown() override {
        delete g_qapp;
        g_qapp = nullptr;
    }
};
// Registered by a static initialiser, so it is in place before the tests run; gtest owns and
// deletes the object.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ShellAppEnvironment);

void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
}
} // namespace

void AddPlateRingAndDisc(CAnulexDoc& doc) {
    doc.AddStock(std::make_unique<CStock>("P1", 2000.0, 1000.0, 2, QString(), QString(), 10.0, "steel",
                                          QStringList(), -1.0, 0.0, 0.0, 0.0, 0.0, 0));
    doc.AddRing(std::make_unique<CRing>("R1", 300.0, 100.0, 2, "steel", 10.0, QString(), QStringList(), 0.0,
                                        EPartKind::Ring, 0));
    doc.AddRing(std::make_unique<CRing>("D1", 80.0, 0.0, 1, "steel", 10.0, QString(), QStringList(), 0.0,
                                        EPartKind::Disc, 0));
}

ShellTestBed::ShellTestBed() {
    m_oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    QDir data;
    for (const char* folder : {"Dbif", "Data", "Temp"})
        data.mkpath(DataFolder() + "/" + folder);
    CAnulexDoc defaults;
    EXPECT_TRUE(defaults.Save(DefaultJobPath()).Ok());
    WriteText(DataFolder() + "/Data/Header.rtf", "{\\rtf1 }");
    WriteText(TipsPath(), "; comment\nFirst tip\n\n Second line is skipped\nSecond tip\n");
    WriteText(ProgramFolder() + "/Anulex.html", "<html></html>");
    WriteText(ProgramFolder() + "/anulex_tutor.html", "<html></html>");
    QSettings machine(QSettings::SystemScope, "Kestrane", "Anulex");
    machine.setValue("InstallDir", ProgramFolder());
    machine.sync();
}

ShellTestBed::~ShellTestBed() {
    // The destructor body runs before the members go, so the program ends while its folders and
    // the fake UI still exist.
    StopApp();
    qputenv("XDG_DATA_HOME", m_oldDataHome);
}

QString ShellTestBed::DataFolder() const {
    return m_data.path() + "/Kestrane/Anulex";
}

QString ShellTestBed::WriteJobFile(const QString& name) const {
    CAnulexDoc doc;
    doc.AddStock(std::make_unique<CStock>("Plate A", 2000.0, 1000.0, 2, QString(), QString(), 10.0, "steel",
                                          QStringList(), 50.0, 0.0, 0.0, 0.0, 0.0, 1));
    doc.AddRing(std::make_unique<CRing>("Ring 1", 300.0, 100.0, 4, "steel", 10.0, QString(), QStringList(),
                                        0.0, EPartKind::Ring, 1));
    const QString path = WorkFolder() + "/" + name;
    EXPECT_TRUE(doc.Save(path).Ok());
    return path;
}

// Without `started`, a failed InitInstance is a test failure; with it, the caller gets the result.
// The application object is returned either way.
CAnulexApp& ShellTestBed::StartApp(const QStringList& arguments, bool* started) {
    // Assigning m_context alone would build the new context before destroying the old one and
    // would skip ExitInstance. References from an earlier StartApp are dead after this.
    StopApp();
    // The program as main() composes it, over the recording fake.
    m_context = std::make_unique<CAppContext>(nullptr, nullptr);
    const bool ok = m_context->App().InitInstance(arguments);
    if (started)
        *started = ok;
    else
        EXPECT_TRUE(ok);
    return m_context->App();
}

CAnulexApp* ShellTestBed::App() const {
    return m_context ? &m_context->App() : nullptr;
}

// Does nothing when no program exists, so the destructor can follow an explicit StopApp.
void ShellTestBed::StopApp() {
    if (!m_context)
        return;
    m_context->App().ExitInstance();
    m_context.reset();
}
