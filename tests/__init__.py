# The Python tests are found by: python3 -m unittest discover -s tests -t . -p "*_test.py"
