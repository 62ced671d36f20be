"""Picture generators for seishun: one module per kind of asset."""
