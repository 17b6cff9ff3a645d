#include "frmMAIN.h"

#include "Connection.h"
#include "Environment.h"
#include "ErrorBox.h"
#include "Files.h"
#include "RuntimeError.h"
#include "Settings.h"
#include "mdiAUTOSTART.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>

namespace {

// The error number users know from the error box for a bad file name.
constexpr long kBadFileName = 52;

// The user name and the project name come from outside the program and
// become folder names: a separator or a dot folder in them would lead the
// program's files elsewhere.
bool isFolderName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

} // namespace

frmMAIN::frmMAIN(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent)
    , programFolder_(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder)
    , cnnX_(std::make_unique<Connection>())
    , cnnX_V_(std::make_unique<Connection>())
    , cnnX_A_(std::make_unique<Connection>())
{
    setObjectName(QStringLiteral("frmMAIN"));
    setWindowTitle(QStringLiteral("Montrax"));
    mdiClient = new Fensterbereich(this);
    setCentralWidget(mdiClient);
    createMenus();
    createStatusBar();
    previousContext_ = RunContext::installed() ? &RunContext::current() : nullptr;
    RunContext::install(this);
    previousServices_ = FrameServices::installed() ? &FrameServices::current() : nullptr;
    FrameServices::install(this);
}

frmMAIN::~frmMAIN()
{
    if (FrameServices::installed() && &FrameServices::current() == this)
        FrameServices::install(previousServices_);
    if (RunContext::installed() && &RunContext::current() == this)
        RunContext::install(previousContext_);
}

void frmMAIN::atSlotBoundary(const std::function<void()>& slot)
{
    ErrorTrap(kPrefix, kProgram).okOnly().step(slot);
}

// --- run values -----------------------------------------------------------

Connection* frmMAIN::cnnX()
{
    return cnnX_.get();
}

Connection* frmMAIN::cnnX_V()
{
    return cnnX_V_->isOpen() ? cnnX_V_.get() : nullptr;
}

QString frmMAIN::BENUTZER() const
{
    try {
        return environment::userName();
    } catch (const RuntimeError&) {
        return QStringLiteral("UNBEK.");
    }
}

void frmMAIN::setProgress(int value)
{
    if (startScreen_)
        startScreen_->pgbBERECHNEN->setValue(value);
}

void frmMAIN::showProgress(bool visible)
{
    if (startScreen_)
        startScreen_->pgbBERECHNEN->setVisible(visible);
}

QString frmMAIN::DATENBANKPFAD() const
{
    return settings::value(kFrameProgram, QStringLiteral("Extras"), QStringLiteral("Datenbankpfad"));
}

QString frmMAIN::XMDBPFAD() const
{
    const QString user = BENUTZER();
    if (!isFolderName(user))
        throw RuntimeError(kBadFileName,
                           QStringLiteral("Der Benutzername %1 taugt nicht als Ordnername.").arg(user));
    const QString folder =
        files::joinPath({files::parentFolder(programFolder_), QStringLiteral("BENUTZER"), user});
    if (!QDir().mkpath(folder))
        throw RuntimeError(RuntimeError::PathFileAccess, QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(folder));
    return files::joinPath({folder, kTemplate});
}

bool frmMAIN::developmentMode() const
{
    return programFolder_.contains(QLatin1String("SOURCE"), Qt::CaseInsensitive);
}

QString frmMAIN::projectFolder() const
{
    if (PROJEKTSPFAD_.isEmpty() || !isFolderName(PROJEKT_))
        return {};
    const QString folder = files::findCaseInsensitive(PROJEKTSPFAD_, PROJEKT_);
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString frmMAIN::projectDatabase() const
{
    if (!isFolderName(PROJEKT_))
        throw RuntimeError(kBadFileName,
                           QStringLiteral("Der Projektname %1 taugt nicht als Ordnername.").arg(PROJEKT_));
    QString folder = projectFolder();
    if (folder.isEmpty())
        folder = files::joinPath({PROJEKTSPFAD_, PROJEKT_});
    const QString file = files::findCaseInsensitive(folder, kTemplate);
    return file.isEmpty() ? files::joinPath({folder, kTemplate}) : file;
}

QString frmMAIN::befehlsTitel(const QAction& befehl)
{
    const QString text = befehl.text();
    QString titel;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&" marks the character after it as the access key; "&&" is "&".
        if (text[i] == u'&' && ++i == text.size())
            break;
        titel += text[i];
    }
    return titel;
}

// --- child windows --------------------------------------------------------

namespace {

// A child window's form name: the sub-window's own, or else its form's.
QString formName(const QMdiSubWindow* window)
{
    return window->objectName().isEmpty() && window->widget() ? window->widget()->objectName()
                                                              : window->objectName();
}

} // namespace

QWidget* frmMAIN::ActiveForm() const
{
    // The current child window, also while another program has the focus.
    const QMdiSubWindow* window = mdiClient->currentSubWindow();
    return window ? window->widget() : nullptr;
}

QWidget* frmMAIN::loadedForm(const QString& name) const
{
    for (const QMdiSubWindow* window : mdiClient->subWindowList())
        if (formName(window) == name)
            return window->widget();
    return nullptr;
}

void frmMAIN::host(QWidget* form)
{
    // The sub-window goes, with its form, when it is closed.
    QMdiSubWindow* window = mdiClient->addWindowWithoutControlBox(form, Qt::WindowTitleHint);
    window->setObjectName(form->objectName());
    // While a command builds pages (busy switch off) they stay hidden until
    // the command shows the one it ends on.
    if (busy_)
        window->show();
}

void frmMAIN::closeChildWindows(const std::function<bool(const QString&)>& which)
{
    for (QMdiSubWindow* window : mdiClient->subWindowList())
        if (which(formName(window)))
            window->close();
}
