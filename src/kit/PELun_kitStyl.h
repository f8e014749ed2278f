// Placement and style helpers shared by every skinned frame of the kit.
// Free functions (no class, no state): each call computes its result afresh.
//   fCalcPosX(width)        x that centres `width` on the whole desktop
//   fCalcPosY(height, ref)  y just above `ref` when its top lies in the lower half
//                           of the desktop, else the row just under it
//   fStylFram/Titl/Clos     style sheets of a frame body, its title label, its close box
//   pelunDesktop()          the whole virtual desktop (all screens together)
// The desktop size is read at every call; results are not clamped.
#ifndef PELUN_KITSTYL_H
#define PELUN_KITSTYL_H

#include <QRect>
#include <QString>

class QFrame;

QRect pelunDesktop();

int fCalcPosX(int width);
int fCalcPosY(int height, const QFrame* refe);
QString fStylFram();
QString fStylTitl();
QString fStylClos();

#endif
