"""A small synthesiser. A sound is a list of samples at `signal.RATE`; `signal` shapes and mixes sounds, `voices` makes
them, and `score` plays written music with them."""
