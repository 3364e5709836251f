// zanr2q: the service and diagnostic program for the ZAN R2Q detector.
#include "ZAN_R2Q.h"

int main(int argc, char** argv) {
    return WinMain(argc, argv) == 0 ? 0 : 1;
}
