#include "desktop/displej.h"

#include <QList>
#include <QMessageLogContext>
#include <cstdio>
#include <cstdlib>

namespace displej {

namespace {

QString veta(const QProcessEnvironment& prostredi, const QString& cesky_konec, const QString& anglicky_konec)
{
    if (cesky(prostredi))
        return QStringLiteral("tavrela: hra potřebuje grafickou plochu (X11 nebo Wayland), ale %1.\n").arg(cesky_konec);
    return QStringLiteral("tavrela: the game needs a graphical desktop (X11 or Wayland), but %1.\n").arg(anglicky_konec);
}

struct Zadrzena {
    QtMsgType typ;
    QByteArray kategorie, soubor, funkce;
    int radek;
    QString text;
};

QtMessageHandler predchozi = nullptr;
QList<Zadrzena>* zadrzene = nullptr;

void hlidac(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    if (typ == QtFatalMsg) {
        const QString zprava = neotevrena_plocha(QProcessEnvironment::systemEnvironment());
        std::fputs(zprava.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(kod_bez_plochy);
    }
    zadrzene->append({typ, kontext.category, kontext.file, kontext.function, kontext.line, text});
}

}  // namespace

bool cesky(const QProcessEnvironment& prostredi)
{
    for (const char* promenna : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString hodnota = prostredi.value(QString::fromLatin1(promenna));
        if (!hodnota.isEmpty())
            return hodnota.startsWith(QStringLiteral("cs"));
    }
    return false;
}

QString chybejici_plocha(const QProcessEnvironment& prostredi)
{
    for (const char* promenna : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!prostredi.value(QString::fromLatin1(promenna)).isEmpty())
            return {};
    }
    return veta(prostredi, QStringLiteral("proměnná DISPLAY není nastavena"), QStringLiteral("DISPLAY is not set"));
}

QString neotevrena_plocha(const QProcessEnvironment& prostredi)
{
    const QString platforma = prostredi.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (!platforma.isEmpty())
        return veta(prostredi, QStringLiteral("platformu „%1“ (QT_QPA_PLATFORM) nelze spustit").arg(platforma),
                    QStringLiteral("the platform \"%1\" (QT_QPA_PLATFORM) cannot be started").arg(platforma));
    const QString x = prostredi.value(QStringLiteral("DISPLAY"));
    const QString nazev = x.isEmpty() ? prostredi.value(QStringLiteral("WAYLAND_DISPLAY")) : x;
    return veta(prostredi, QStringLiteral("displej „%1“ nelze otevřít").arg(nazev),
                QStringLiteral("the display \"%1\" cannot be opened").arg(nazev));
}

HlidaniStartu::HlidaniStartu()
{
    zadrzene = new QList<Zadrzena>;
    predchozi = qInstallMessageHandler(hlidac);
}

HlidaniStartu::~HlidaniStartu()
{
    qInstallMessageHandler(predchozi);
    const QList<Zadrzena> zpravy = std::move(*zadrzene);
    delete zadrzene;
    zadrzene = nullptr;
    for (const Zadrzena& z : zpravy) {
        const QMessageLogContext kontext(z.soubor.constData(), z.radek, z.funkce.constData(), z.kategorie.constData());
        qt_message_output(z.typ, kontext, z.text);
    }
}

}  // namespace displej
