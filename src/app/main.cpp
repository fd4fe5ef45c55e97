// Replaced by the real entry point once the program shell lands.
int main() { return 1; }
