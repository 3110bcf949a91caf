// Keeps this floor's target alive until its first real source arrives.
