/*
 * Hands the arguments to GameApp::Main, whose result becomes the exit code.
 */
#include "GameApp.h"

int main(int argc, char** argv) { return App::GameApp::Main(argc, argv); }
