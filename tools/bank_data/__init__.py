"""Question data of the banks, one module a bank; tools/make_banks.py writes them."""
