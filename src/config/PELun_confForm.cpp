#include "config/PELun_confForm.h"

#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>
#include <cfloat>
#include <climits>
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

// A number too long for an int is still a number and meets the range checks as the largest
// int of its sign; one too large for a double gives an infinity that is not ok, and stands
// for the largest double of its sign.
bool fConfIntRead(const QString& valu, int& v) {
    bool ok = false;
    v = valu.toInt(&ok, 10);
    if (ok) return true;
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (!digits.match(valu).hasMatch()) {
        v = 0;
        return false;
    }
    v = valu.startsWith('-') ? INT_MIN : INT_MAX;
    return true;
}

bool fConfDoubRead(const QString& valu, double& v) {
    bool ok = false;
    v = valu.toDouble(&ok);
    if (!ok && std::isinf(v)) {
        v = v > 0 ? DBL_MAX : -DBL_MAX;
        return true;
    }
    // "nan" and "inf" parse, but they are no usable angle or step.
    if (ok && std::isfinite(v)) return true;
    v = 0.0;
    return false;
}

int fConfInt(const QString& valu) {
    int v = 0;
    fConfIntRead(valu, v);
    return v;
}

double fConfDoub(const QString& valu) {
    double v = 0.0;
    fConfDoubRead(valu, v);
    return v;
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
    return valu == QLatin1String("?") || valu.size() > kConfFamiMaxi ? applFami : valu;
}

int fConfRang(int valu, int mini, int maxi, int defa) {
    return valu >= mini && valu <= maxi ? valu : defa;
}

double fConfRang(double valu, double mini, double maxi, double defa) {
    return valu >= mini && valu <= maxi ? valu : defa;
}

int fConfClam(int valu, int mini, int maxi) {
    return qMax(mini, qMin(valu, maxi));
}

int fConfPlac(int valu, int size, int span) {
    return fConfClam(valu, 0, span - size);
}

double fConfJumpRang(double valu) {
    const double step = qBound(kConfJumpMini, valu, kConfJumpMaxi);
    return std::round(step * 10.0) / 10.0;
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
    // A longer text is written whole: cut, a long font family would be lost at the next
    // reading. The reader takes the value up to the apostrophe, wherever it stands.
    QString line = keyv.leftJustified(kConfKeyvWidt, ' ', false);
    line += QLatin1String("' ");
    line += comm;
    line += '\n';
    return line;
}
