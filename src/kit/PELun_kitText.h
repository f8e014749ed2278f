// Sizes that follow the text, so that a text in a longer language is shown whole.
//   fTextNeed(widg)             the width a label, check box, radio button or push button
//                               needs to show its text whole; -1 for any other widget and
//                               for a rich-text or word-wrapped label
//   fTextFit(widg, keep)        sizes such a widget for its text. One made without a size
//                               of its own takes its text's size (narrower too); one with
//                               a set size, and every push button (the style sheets give
//                               them one width whatever their text), keeps at least the
//                               width it was first fitted with and grows from the edge
//                               `keep` names (left, right or middle; none: the side its
//                               text is aligned to)
//   fTextRoom(fram, margin)     the width a frame needs for the texts of its children,
//                               with `margin` after the last one; a child without text
//                               counts with its own width
//   fTextGrow(fram, widt, keep) gives a frame the width `widt`, keeping the edge or the
//                               middle `keep` in place; returns how much it grew
//   fTextFlow(page, topy, bott) captions at the height `topy` of a page stand side by
//                               side over columns of controls that reach down to `bott`;
//                               a caption that would run into the next one pushes that
//                               one, with its column, to the right. Each call lays the
//                               band out again from the places its widgets were made at
#ifndef PELUN_KITTEXT_H
#define PELUN_KITTEXT_H

#include <Qt>

class QWidget;

int fTextNeed(QWidget* widg);
void fTextFit(QWidget* widg, Qt::Alignment keep = {});
int fTextRoom(QWidget* fram, int margin);
int fTextGrow(QWidget* fram, int widt, Qt::Alignment keep);
void fTextFlow(QWidget* page, int topy, int bott);

#endif
