#include "app/kaStartup.h"

int main() { return VelorinMain(); }
