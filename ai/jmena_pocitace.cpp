#include "ai/jmena_pocitace.h"

QStringList jmena_pocitace;

void generuj_jmena()
{
    jmena_pocitace = QStringList{
        QStringLiteral("Kristina"), QStringLiteral("Péťa"),   QStringLiteral("Alena"),
        QStringLiteral("Venca"),    QStringLiteral("Anička"), QStringLiteral("Mája"),
        QStringLiteral("Máca"),     QStringLiteral("Markéta"), QStringLiteral("Jakub"),
        QStringLiteral("Jirka"),    QStringLiteral("Andrea"), QStringLiteral("Maruška"),
    };
}

QString vyber_jmeno_pocitace(const QString& jmeno_cloveka, const std::function<int(int)>& index)
{
    // The names differ from each other, so at most one of them is refused and the loop ends.
    if (jmena_pocitace.isEmpty())
        generuj_jmena();
    QString jmeno;
    do {
        jmeno = jmena_pocitace.at(index(int(jmena_pocitace.size())));
    } while (jmeno == jmeno_cloveka);
    return jmeno;
}
