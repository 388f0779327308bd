// gxtkInput: placeholder bodies until the full device lands.
#include "devices/input.h"

void gxtkInput::OnKeyDown(int) {}
void gxtkInput::OnKeyUp(int) {}
void gxtkInput::PutChar(int) {}
void gxtkInput::BeginUpdate() {}
void gxtkInput::EndUpdate() {}
int TransKey(int) { return 0; }
int KeyToChar(int) { return 0; }
