#include "config/PELun_confForm.h"

#include <QStringList>
#include <cmath>

bool fConfSplit(const QString& line, QString& key, QString& valu) {
    key.clear();
    valu.clear();
    const QStringList part = line.split('=', Qt::KeepEmptyParts);
    if (part.size() < 2) return false;
    key = part.at(0).trimmed();
    QString rest = part.at(1);
    const int apos = rest.indexOf('\'');
    if (apos >= 0) rest.truncate(apos);
    valu = rest.trimmed();
    return true;
}

int fConfInt(const QString& valu) {
    bool ok = false;
    const int v = valu.toInt(&ok, 10);
    return ok ? v : 0;
}

double fConfDoub(const QString& valu) {
    bool ok = false;
    const double v = valu.toDouble(&ok);
    // "nan" and "inf" parse, but they are no usable angle or step.
    return ok && std::isfinite(v) ? v : 0.0;
}

bool fConfBool(const QString& valu) {
    return valu == QLatin1String("true");
}

bool fConfColoVali(const QString& valu) {
    return valu.size() == 7 && valu.at(0) == '#';
}

QString fConfColo(const QString& valu, const QString& fall) {
    return fConfColoVali(valu) ? valu : fall;
}

QString fConfFami(const QString& valu, const QString& applFami) {
    return valu == QLatin1String("?") ? applFami : valu;
}

int fConfRang(int valu, int mini, int maxi, int defa) {
    return valu >= mini && valu <= maxi ? valu : defa;
}

QString fConfFlag(bool valu) {
    return valu ? QStringLiteral("true") : QStringLiteral("false");
}

QString fConfRota(double valu) {
    if (valu == 0.0 || !std::isfinite(valu)) return QStringLiteral("0"); // no "-0"
    return QString::number(valu, 'g', 6);
}

QString fConfJump(double valu) {
    return QString::number(valu, 'f', 1);
}

QString fConfLineForm(const QString& keyv, const QString& comm) {
    QString line = keyv.leftJustified(kConfKeyvWidt, ' ', true);
    line += QLatin1String("' ");
    line += comm;
    line += '\n';
    return line;
}
