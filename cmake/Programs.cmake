# The game, the driver, and the packer with the asset package it makes.
