// SPDX-License-Identifier: GPL-3.0-or-later
// The main panel's commands for the selected detector, the choice of that detector, and the
// buttons that open the parameter panels. Control callbacks; each acts on the one event named
// and returns 0.
#pragma once

// Commit, after a Yes to the question: restart the detector, or restore its factory settings.
int ResetDetector(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int FactoryReset(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
// Commit: says that the classification is not available; sends nothing.
int ClassificationMenue(int panel, int control, int event, void* callbackData, int eventData1,
                        int eventData2);

// Value changed on the main panel's or the interface panel's address list: the one place where a
// choice of detector takes effect. Both lists then show the same entry; waiting jobs are dropped
// (the one under way ends by itself), the new detector is asked for its data, the interface
// panel's address and offset read 0 and the error count starts again from 0.
int AddressManager(int panel, int control, int event, void* callbackData, int eventData1,
                   int eventData2);

// Commit handlers of the panel buttons: each shows its panel and asks the selected detector for
// the records the panel shows.
int OpenPanelFreq(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int OpenPanelLevel(int panel, int control, int event, void* callbackData, int eventData1,
                   int eventData2);
int OpenPanelHoldtime(int panel, int control, int event, void* callbackData, int eventData1,
                      int eventData2);
int OpenPanelOutputTiming(int panel, int control, int event, void* callbackData, int eventData1,
                          int eventData2);
int OpenPanelOutputMode(int panel, int control, int event, void* callbackData, int eventData1,
                        int eventData2);
int OpenPanelMux(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int OpenPanelDirectionLogic(int panel, int control, int event, void* callbackData, int eventData1,
                            int eventData2);
int OpenPanelTimer(int panel, int control, int event, void* callbackData, int eventData1,
                   int eventData2);
int OpenPanelRS485Prot(int panel, int control, int event, void* callbackData, int eventData1,
                       int eventData2);
