// Replaced by the simulator proper.
int main() { return 0; }
